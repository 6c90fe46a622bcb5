#pragma once
// The tutor's fixed menus, shared by the tutor, which shows them, and the
// data compiler, which checks that every box fits the screen and that an
// unknown asks only for what its menus offer: the items of the data box for
// each group, the order of the class box, each class's boxes of tests and of
// derivatives, and the records of the fifth main-menu item's box. The
// catalogue gives the numbers their titles.

#include <array>
#include <cstdint>
#include <span>

namespace vantolis::menu_tables {

inline constexpr int kClasses = 17;

// The catalogue's menu records: 1 to 6 the menu line, 7 to 11 the fifth
// main-menu item's box.
inline constexpr int kMenuRecords = 11;

// The longest box has 17 entries.
inline constexpr std::size_t kMaxEntries = 17;

// The records of the fifth main-menu item's box, by what each does.
inline constexpr std::uint8_t kReviewRecord = 7;
inline constexpr std::uint8_t kReviewWithHelpRecord = 8;
inline constexpr std::uint8_t kPrintRecord = 9;
inline constexpr std::uint8_t kChangeNameRecord = 10;
inline constexpr std::uint8_t kEraseRecord = 11;

namespace detail {

// A box's entries, ended by 0 (the pull-down engine stops at the first 0).
using EntryList = std::array<std::uint8_t, kMaxEntries + 1>;

// Items 3 (mass spectrum), 4 and 15 (carbon-13 NMR) only for group 3.
inline constexpr EntryList kDataItemsGroups1And2 = {9, 11, 5, 6, 8, 7, 13, 2, 12, 14, 1, 10};
inline constexpr EntryList kDataItemsGroup3 = {9, 15, 11, 5, 6, 8, 3, 7, 13, 2, 12, 14, 1, 10, 4};

inline constexpr EntryList kClassOrder = {17, 2, 7, 10, 12, 13, 4,  8, 11,
                                          9,  6, 5, 1,  14, 3,  15, 16};

// Row c - 1 is class c. The derivative lists of classes 4 and 9 hold items 10
// and 14, which are requested like any test.
inline constexpr std::array<EntryList, kClasses> kTestsOfClass = {{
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
inline constexpr std::array<EntryList, kClasses> kDerivativesOfClass = {{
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

inline constexpr std::array<std::uint8_t, 5> kUserCommandRecords = {
    kReviewRecord, kReviewWithHelpRecord, kPrintRecord, kChangeNameRecord, kEraseRecord};
static_assert(kUserCommandRecords.back() == kMenuRecords);

// The entries of a list, without the 0 that ends it.
[[nodiscard]] constexpr std::span<const std::uint8_t> Entries(const EntryList& list) {
  std::size_t n = 0;
  while (n < list.size() && list[n] != 0) ++n;
  return std::span<const std::uint8_t>(list).first(n);
}

}  // namespace detail

// The data box of main-menu item 1 for an unknown of the group.
[[nodiscard]] constexpr std::span<const std::uint8_t> DataItems(int group) {
  return detail::Entries(group == 3 ? detail::kDataItemsGroup3 : detail::kDataItemsGroups1And2);
}

// The class box of main-menu items 2 and 3, in the order shown.
[[nodiscard]] constexpr std::span<const std::uint8_t> ClassOrder() {
  return detail::Entries(detail::kClassOrder);
}

// The tests (main-menu item 2) and derivatives (item 3) boxes of class
// 1..17; none for any other number.
[[nodiscard]] constexpr std::span<const std::uint8_t> TestsOfClass(int compound_class) {
  if (compound_class < 1 || compound_class > kClasses) return {};
  return detail::Entries(detail::kTestsOfClass[static_cast<std::size_t>(compound_class - 1)]);
}
[[nodiscard]] constexpr std::span<const std::uint8_t> DerivativesOfClass(int compound_class) {
  if (compound_class < 1 || compound_class > kClasses) return {};
  return detail::Entries(detail::kDerivativesOfClass[static_cast<std::size_t>(compound_class - 1)]);
}

// Every catalogue menu record the fifth main-menu item's box may offer; the
// tutor leaves some out by the settings.
[[nodiscard]] constexpr std::span<const std::uint8_t> UserCommandRecords() {
  return detail::kUserCommandRecords;
}

}  // namespace vantolis::menu_tables
