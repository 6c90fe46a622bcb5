#pragma once
// Where the main menu line puts its six titles and where the boxes of its
// items open: shared by the tutor, which draws them, and the data compiler,
// which checks that the catalogue's titles fit the screen. The line is four
// blanks, then each title followed by three blanks, on row 3; every box has
// its first entry on row 5. Pure arithmetic over the titles' lengths.

#include <array>
#include <cstddef>

namespace vantolis::menu_line {

inline constexpr int kItems = 6;
inline constexpr int kLeadingBlanks = 4;
inline constexpr int kBlanksAfterTitle = 3;
inline constexpr int kRow = 3;
inline constexpr int kBoxTop = 5;

// The lengths of the line's titles: item k's at [k - 1].
using TitleLengths = std::array<int, kItems>;

// The screen column where item k's title starts (k = kItems + 1: the column
// after the last title's blanks).
[[nodiscard]] constexpr int TitleColumn(const TitleLengths& lengths, int item) {
  int column = kLeadingBlanks + 1;
  for (int k = 1; k < item && k <= kItems; ++k) {
    column += lengths[static_cast<std::size_t>(k - 1)] + kBlanksAfterTitle;
  }
  return column;
}

// The last column of the line with every title whole and its blanks.
[[nodiscard]] constexpr int LineEnd(const TitleLengths& lengths) {
  return TitleColumn(lengths, kItems + 1) - 1;
}

// The screen column where the box of main-menu item 1 (the data box), 2 (the
// class box, then the tests of the class chosen), 3 (the class box, then its
// derivatives) or 5 (the user commands) opens; 0 for the items without one.
[[nodiscard]] constexpr int BoxLeft(const TitleLengths& lengths, int item) {
  switch (item) {
    case 1:
      return TitleColumn(lengths, 1) - 1;
    case 2:
      return TitleColumn(lengths, 2) - 1;
    case 3:
      return TitleColumn(lengths, 2) - 1 + lengths[1] - 1;
    case 5:
      return TitleColumn(lengths, 5) - 2;
    default:
      return 0;
  }
}

}  // namespace vantolis::menu_line
