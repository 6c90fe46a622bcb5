/*
 * Reads what the tutor's directory holds: the settings, which unknowns have a data file, and the
 * item titles. GroupPools works on a ProgramDir that LoadProgramDir has filled, whereas ItemTitles
 * needs only a path. A missing vantolis.ini is an error, but a missing titles.txt merely leads to
 * substitute titles.
 */
#include "kaldore/program_dir.h"

#include <filesystem>

#include "common/item_numbers.h"
#include "common/line_reader.h"
#include "common/unknown_numbers.h"
#include "tutor/records/catalogue.h"

namespace kaldore {

ProgramDirLoad LoadProgramDir(std::string dir) {
  if (dir.empty()) dir = "./";
  if (dir.back() != '/') dir.push_back('/');
  const auto ini = vantolis::ReadFileBytes(dir + "vantolis.ini");
  if (!ini) return {std::nullopt, "vantolis.ini is not in " + dir};
  ProgramDir program;
  program.dir = dir;
  program.settings.ProgramDir = dir;
  vantolis::ParseSettingsLines(program.settings, *ini);
  for (int u = vantolis::kFirstUnknown; u <= vantolis::kLastUnknown; ++u) {
    // Always two digits: 7 gives unk07.txt and 42 gives unk42.txt.
    const std::string name = std::string("unk") + static_cast<char>('0' + u / 10) +
                             static_cast<char>('0' + u % 10) + ".txt";
    std::error_code error;
    // With the error_code overload a path that cannot be examined does not throw; it counts as not
    // there.
    if (std::filesystem::is_regular_file(dir + name, error)) program.available.push_back(u);
  }
  return {std::move(program), {}};
}

std::array<std::vector<int>, 3> GroupPools(const ProgramDir& program) {
  const vantolis::Settings& s = program.settings;
  const std::array<int, 3> last = {s.Group1LastUnknown, s.Group2LastUnknown, s.Group3LastUnknown};
  std::array<std::vector<int>, 3> pools;
  for (const int u : program.available) {
    const int g = vantolis::UnknownGroup(u);
    // Groups count from 1 and the arrays from 0. Since available is ascending, each pool comes out
    // ascending too.
    if (u <= last[static_cast<std::size_t>(g - 1)])
      pools[static_cast<std::size_t>(g - 1)].push_back(u);
  }
  return pools;
}

// The file name is appended as is, so dir must already end with "/". The index is the item number
// itself.
std::array<std::string, vantolis::kLastItem + 1> ItemTitles(const std::string& dir) {
  std::array<std::string, vantolis::kLastItem + 1> titles;
  vantolis::Catalogue catalogue;
  if (const auto bytes = vantolis::ReadFileBytes(dir + "titles.txt")) {
    vantolis::ParseTitles(catalogue, *bytes);
  }
  for (int i = vantolis::kFirstItem; i <= vantolis::kLastItem; ++i) {
    std::string title = catalogue.ItemTitle[i].str();
    while (!title.empty() && title.back() == ' ') title.pop_back();
    titles[static_cast<std::size_t>(i)] = title.empty() ? "item " + std::to_string(i) : title;
  }
  return titles;
}

}  // namespace kaldore
