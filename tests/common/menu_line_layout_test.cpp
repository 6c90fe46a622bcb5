// Where the menu line's titles stand and where the boxes of its items open,
// as the tutor draws them and the data compiler checks them.

#include "common/menu_line_layout.h"

#include <gtest/gtest.h>

namespace vantolis::menu_line {
namespace {

TEST(MenuLineLayout, TitlesAndBoxesStandWhereTheLineLaysThemOut) {
  struct Case {
    const char* name;
    TitleLengths lengths;
    std::array<int, kItems + 1> title_columns;  // items 1..6, then past the last
    int line_end;
    std::array<int, kItems> box_left;  // items 1..6; 0 for 4 and 6, which have none
  };
  const Case cases[] = {
      // "Data and spectra", "Class tests", "Derivatives", "Identify", "Review", "Quit".
      {"the course's titles",
       {16, 11, 11, 8, 6, 4},
       {5, 24, 38, 52, 63, 72, 79},
       78,
       {4, 23, 33, 0, 61, 0}},
      // The class boxes at 4 + 7 and 4 + 5 + 6, the fifth box after
      // 3 + (4 + 3) + (5 + 3) + (11 + 3) + (7 + 3).
      {"short titles", {4, 5, 11, 7, 6, 4}, {5, 12, 20, 34, 44, 53, 60}, 59, {4, 11, 15, 0, 42, 0}},
      {"titles of one character",
       {1, 1, 1, 1, 1, 1},
       {5, 9, 13, 17, 21, 25, 29},
       28,
       {4, 8, 8, 0, 19, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 1; k <= kItems + 1; ++k) {
      EXPECT_EQ(TitleColumn(c.lengths, k), c.title_columns[static_cast<std::size_t>(k - 1)])
          << "item " << k;
    }
    EXPECT_EQ(LineEnd(c.lengths), c.line_end);
    for (int k = 1; k <= kItems; ++k) {
      EXPECT_EQ(BoxLeft(c.lengths, k), c.box_left[static_cast<std::size_t>(k - 1)]) << "item " << k;
    }
  }
}

}  // namespace
}  // namespace vantolis::menu_line
