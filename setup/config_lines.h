#pragma once
// vantolis.ini as the setup program holds it: exactly 32 lines of at most 80
// characters. Position is the whole contract, so the lines are read, changed
// in place and written back in the same order.

#include <string>
#include <vector>

#include "common/bounded_text.h"

namespace vantolis {

inline constexpr int kConfigLineCount = 32;
inline constexpr std::size_t kConfigLineLength = 80;

class ConfigLines {
 public:
  ConfigLines();  // 32 empty lines

  // Line 1 to 32.
  [[nodiscard]] BoundedText& Line(int number) { return lines_.at(number - 1); }
  [[nodiscard]] const BoundedText& Line(int number) const { return lines_.at(number - 1); }

 private:
  std::vector<BoundedText> lines_;
};

// The first 32 lines of the file's bytes: a longer line keeps its first 80
// characters, missing lines are empty, later lines are not read.
ConfigLines ParseConfigLines(std::string file_bytes);
// The 32 lines, each ended by CR LF.
std::string FormatConfigLines(const ConfigLines& lines);

}  // namespace vantolis
