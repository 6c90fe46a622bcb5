#pragma once
// The tutor's program directory as kaldore sees it: the configuration (group
// bounds, the user-file directory), the unknowns whose data files are there,
// and the item titles of the catalogue.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/item_numbers.h"
#include "tutor/records/settings.h"

namespace kaldore {

struct ProgramDir {
  std::string dir;  // ends with "/"
  vantolis::Settings settings;
  std::vector<int> available;  // unknowns with an unkNN.txt, ascending
};

struct ProgramDirLoad {
  std::optional<ProgramDir> program;
  std::string error;
};

// Reads dir + "vantolis.ini" and looks for the unknown data files.
ProgramDirLoad LoadProgramDir(std::string dir);

// The unknowns of group 1, 2 and 3 that have data files: 1 to
// Group1LastUnknown, 30 to Group2LastUnknown, 60 to Group3LastUnknown.
std::array<std::vector<int>, 3> GroupPools(const ProgramDir& program);

// Item titles 1 to 99 from titles.txt; "item N" where the catalogue has none.
std::array<std::string, vantolis::kLastItem + 1> ItemTitles(const std::string& dir);

}  // namespace kaldore
