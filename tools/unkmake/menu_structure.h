#pragma once
// The tutor's fixed menus (common/menu_tables.h) as the compiler walks them:
// which item numbers the data box offers for each group, the order of the
// class box, and each class's test and derivative boxes. The compiler uses
// the structure to check that every box fits the screen (by the tutor's own
// box geometry) and that an unknown asks only for what its menus offer.

#include <array>
#include <span>
#include <vector>

#include "common/item_numbers.h"
#include "common/menu_tables.h"

namespace vantolis::unkmake {

[[nodiscard]] inline std::vector<int> MenuNumbers(std::span<const std::uint8_t> entries) {
  return {entries.begin(), entries.end()};
}

inline const std::vector<int> kDataBoxGroups12 = MenuNumbers(menu_tables::DataItems(1));
inline const std::vector<int> kDataBoxGroup3 = MenuNumbers(menu_tables::DataItems(3));
inline const std::vector<int> kClassBoxOrder = MenuNumbers(menu_tables::ClassOrder());
inline const std::vector<int> kUserCommandRecords = MenuNumbers(menu_tables::UserCommandRecords());

struct ClassMenus {
  std::vector<int> tests;
  std::vector<int> derivatives;
};

// Indexed by class number (index 0 unused).
inline const std::array<ClassMenus, menu_tables::kClasses + 1> kClassMenus = [] {
  std::array<ClassMenus, menu_tables::kClasses + 1> menus{};
  for (int k = 1; k <= menu_tables::kClasses; ++k) {
    menus[static_cast<std::size_t>(k)] = {MenuNumbers(menu_tables::TestsOfClass(k)),
                                          MenuNumbers(menu_tables::DerivativesOfClass(k))};
  }
  return menus;
}();

inline const std::vector<int>& DataBox(int group) {
  return group == 3 ? kDataBoxGroup3 : kDataBoxGroups12;
}

// The right-hand column of a pull-down box of these title lengths opened at
// column `left`, as the tutor lays it out before any move to fit the screen.
int BoxRightColumn(int left, const std::vector<int>& title_lengths);

}  // namespace vantolis::unkmake
