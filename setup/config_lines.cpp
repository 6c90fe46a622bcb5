/*
 * Converts between the bytes of vantolis.ini and its fixed set of numbered lines.
 */
#include "setup/config_lines.h"

#include <utility>

#include "common/line_reader.h"
#include "common/text_writer.h"

namespace vantolis {

// Creates all the lines at once, so that Line can be assigned to in any order.
ConfigLines::ConfigLines() : lines_(kConfigLineCount, BoundedText(kConfigLineLength)) {}

ConfigLines ParseConfigLines(std::string file_bytes) {
  ConfigLines lines;
  LineReader reader(std::move(file_bytes), kConfigLineLength);
  // Reading in file order is what gives each line its number.
  for (int number = 1; number <= kConfigLineCount; ++number) lines.Line(number) = reader.ReadLine();
  return lines;
}

std::string FormatConfigLines(const ConfigLines& lines) {
  std::vector<std::string> texts;
  texts.reserve(kConfigLineCount);
  for (int number = 1; number <= kConfigLineCount; ++number)
    texts.push_back(lines.Line(number).str());
  return JoinCrLfLines(texts);
}

}  // namespace vantolis
