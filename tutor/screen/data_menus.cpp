/*
 * Holds the fixed lists of entries behind the data and class boxes and runs the pull-down menus
 * over them. The data box needs one choice; the class menus need two, the first box choosing the
 * class whose tests or derivatives fill the second. Both boxes report through the shared run
 * state, so the second overwrites the answer of the first, and the caller finds the last command
 * and choice there.
 */
#include "tutor/screen/data_menus.h"

#include <array>

#include "tutor/screen/pull_down_menu.h"
#include "tutor/screen/tutor.h"

namespace vantolis {
namespace {

using EntryList = std::array<std::uint8_t, kMaxMenuEntries + 1>;  // ended by 0

constexpr int kBoxTop = 5;
constexpr int kDataMenuLeft = 4;

// Items 3 (mass spectrum), 4 and 15 (carbon-13 NMR) only for group 3.
constexpr EntryList kDataItemsGroups1And2 = {9, 11, 5, 6, 8, 7, 13, 2, 12, 14, 1, 10};
constexpr EntryList kDataItemsGroup3 = {9, 15, 11, 5, 6, 8, 3, 7, 13, 2, 12, 14, 1, 10, 4};

// Each class from 1 to 17 stands here once, in the box's order and not in that of the numbers.
constexpr EntryList kClassEntries = {17, 2, 7, 10, 12, 13, 4, 8, 11, 9, 6, 5, 1, 14, 3, 15, 16};

// Row c - 1 is class c. The derivative lists of classes 4 and 9 hold items 10
// and 14, which are requested like any test.
constexpr std::array<EntryList, 17> kTestsOfClass = {{
    {36, 52, 47, 32},
    {30, 33, 46, 51, 45, 20},
    {36, 52, 38},
    {23, 28, 50, 34},
    {26, 40},
    {37, 20},
    {28, 19, 50, 27, 22, 29},
    {19, 13, 32},
    {19, 53, 24, 32, 14},
    {53, 31},
    {31, 53},
    {30, 41, 54, 49, 43, 21, 39},
    {30, 54, 42, 21},
    {35, 25},
    {32, 48},
    {32, 48},
    {40, 53, 24, 26},
}};
// Rows must stay in the same class order as in kTestsOfClass, because one index serves both
// tables.
constexpr std::array<EntryList, 17> kDerivativesOfClass = {{
    {61, 65, 98, 95, 92, 63},
    {76, 75, 74, 69, 84},
    {80, 66, 68, 65, 76, 74, 69, 84, 86},
    {80, 68, 83, 73, 10},
    {88, 62, 99, 95, 61, 63},
    {65, 76, 95, 92, 63},
    {61, 96, 83, 97, 93, 85},
    {79, 99, 77, 94, 71},
    {81, 79, 76, 14, 71},
    {81, 91},
    {81, 87},
    {67, 78, 89, 64, 82, 70, 92, 90},
    {67, 68, 76, 86},
    {95, 61, 87},
    {61},
    {77, 63},
    {81, 79, 99, 71},
}};

}  // namespace

// The span covers the whole array with its unused zeros, so a list ends at its first 0 and not at
// the end of the span.
std::span<const std::uint8_t> DataMenuEntries(int group) {
  return group == 3 ? kDataItemsGroup3 : kDataItemsGroups1And2;
}

std::span<const std::uint8_t> ClassMenuEntries() {
  return kClassEntries;
}

std::span<const std::uint8_t> ClassItemEntries(int menu_item, int compound_class) {
  // Keeps the row index within 0 to 16. The empty answer, unlike a table row, has no ending 0.
  if (compound_class < 1 || compound_class > 17) return {};
  const auto& table = menu_item == 3 ? kDerivativesOfClass : kTestsOfClass;
  return table[static_cast<std::size_t>(compound_class - 1)];
}

void ShowDataMenu(Tutor& tutor) {
  PullDownMenu(tutor, MenuKind::kDataItems, kDataMenuLeft, kBoxTop,
               DataMenuEntries(tutor.unknown.Group), tutor.run.MenuCommand, tutor.run.MenuChoice);
}

void ShowClassMenus(Tutor& tutor) {
  RunState& run = tutor.run;
  const Catalogue& catalogue = tutor.catalogue;
  const int menu_item = run.MenuItem;
  // The box's column follows the lengths of the menu titles: with titles of 10 and 12 characters,
  // item 2 opens at 17 and item 3 at 17 + 12 - 1 = 28.
  int left = static_cast<int>(catalogue.MenuTitle[1].size()) + 7;
  if (menu_item == 3) left = left + static_cast<int>(catalogue.MenuTitle[2].size()) - 1;
  PullDownMenu(tutor, MenuKind::kCompoundClasses, left, kBoxTop, ClassMenuEntries(),
               run.MenuCommand, run.MenuChoice);
  // A closed class box has chosen no class to look up; the close command stays in the run state
  // for the caller.
  if (run.MenuCommand == menu_command::kClose) return;
  PullDownMenu(tutor, MenuKind::kDataItems, left, kBoxTop,
               ClassItemEntries(menu_item, run.MenuChoice), run.MenuCommand, run.MenuChoice);
}

}  // namespace vantolis
