// The layout rules of the pull-down boxes: columns, rows, widths, the moves
// between columns and the pointer hit tests.
#include "common/box_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantolis {
namespace {

std::vector<int> Lengths(int n, int length = 10) {
  return std::vector<int>(static_cast<std::size_t>(n), length);
}

TEST(BoxGeometry, ColumnsAndRowsFollowTheNumberOfEntries) {
  struct Case {
    int n, columns, rows;
  } cases[] = {{1, 1, 1}, {3, 1, 3}, {10, 1, 10}, {11, 2, 6}, {12, 2, 6}, {15, 2, 8}, {17, 2, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto lengths = Lengths(c.n);
    const BoxGeometry box = MakeBoxGeometry(lengths, 4, 5);
    EXPECT_EQ(box.columns, c.columns);
    EXPECT_EQ(box.rows, c.rows);
    EXPECT_EQ(box.bottom(), 5 + c.rows - 1);
  }
}

TEST(BoxGeometry, WidthComesFromTheWidestTitleOfEachColumn) {
  // 12 entries: the first six in column 1, the rest in column 2.
  const std::vector<int> lengths = {5, 9, 3, 7, 2, 4, 11, 6, 6, 6, 6, 1};
  const BoxGeometry box = MakeBoxGeometry(lengths, 4, 5);
  EXPECT_EQ(box.w1, 9);
  EXPECT_EQ(box.w2, 11);
  EXPECT_EQ(box.width(), 9 + 11 + 1);
  EXPECT_EQ(box.left, 4);
  EXPECT_EQ(box.right(), 4 + 21 + 1);
  EXPECT_EQ(box.EntryColumn(1), 2);
  EXPECT_EQ(box.EntryColumn(7), 9 + 3);
  EXPECT_EQ(box.EntryRow(7), 1);
  EXPECT_EQ(box.EntryRow(12), 6);

  const std::vector<int> three = {4, 8, 6};
  const BoxGeometry small = MakeBoxGeometry(three, 30, 5);
  EXPECT_EQ(small.w2, 0);
  EXPECT_EQ(small.width(), 8);
  EXPECT_EQ(small.right(), 39);
}

TEST(BoxGeometry, ABoxThatWouldPassColumn80IsMovedAndCutToFit) {
  const std::vector<int> lengths = {20, 20, 20};
  const BoxGeometry moved = MakeBoxGeometry(lengths, 70, 5);
  EXPECT_EQ(moved.right(), 80);
  EXPECT_EQ(moved.left, 80 - 21);

  // Two columns of 40-character titles cannot fit side by side: the second
  // column is cut to what is left of the screen.
  const auto wide = Lengths(12, 40);
  const BoxGeometry cut = MakeBoxGeometry(wide, 50, 5);
  EXPECT_EQ(cut.left, 1);
  EXPECT_EQ(cut.right(), 80);
  EXPECT_EQ(cut.w1, 40);
  EXPECT_EQ(cut.w2, 37);
  EXPECT_EQ(cut.ShownLength(7, 40), 37);
  EXPECT_EQ(cut.ShownLength(1, 40), 40);
}

struct MoveCase {
  int n, from;
  ColumnMove move;
  int to;
};

TEST(BoxGeometry, LeftAndRightGoToTheOtherColumn) {
  const MoveCase cases[] = {
      // 12 entries, two columns of 6
      {12, 1, ColumnMove::kRight, 7},
      {12, 7, ColumnMove::kLeft, 1},
      {12, 6, ColumnMove::kRight, 12},
      {12, 3, ColumnMove::kLeft, 9},
      {12, 12, ColumnMove::kRight, 6},
      // 15 entries, 8 rows: the second column has 7
      {15, 8, ColumnMove::kRight, 15},
      {15, 8, ColumnMove::kLeft, 15},
      {15, 15, ColumnMove::kRight, 7},
      {15, 3, ColumnMove::kLeft, 11},
      {15, 11, ColumnMove::kRight, 3},
      // 17 entries, 9 rows
      {17, 9, ColumnMove::kLeft, 17},
      {17, 17, ColumnMove::kLeft, 8},
      {17, 1, ColumnMove::kLeft, 10},
      // 3 entries, one column: nothing moves
      {3, 2, ColumnMove::kLeft, 2},
      {3, 3, ColumnMove::kRight, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " entries, from " << c.from
                                    << (c.move == ColumnMove::kLeft ? " left" : " right"));
    const auto lengths = Lengths(c.n);
    EXPECT_EQ(OtherColumnEntry(MakeBoxGeometry(lengths, 4, 5), c.from, c.move), c.to);
  }
}

TEST(BoxGeometry, ThePointerHitsAnEntryOnlyOnItsTitle) {
  // Box at column 4: entry j of the first column is written from screen
  // column 5 on row 4 + j; the second column from column 4 + w1 + 2.
  const std::vector<int> lengths = {5, 9, 3, 7, 2, 4, 11, 6, 6, 6, 6, 1};
  const BoxGeometry box = MakeBoxGeometry(lengths, 4, 5);
  const auto at = [](int col, int row) { return std::pair{8 * (col - 1), 8 * (row - 1)}; };
  struct Case {
    int col, row, entry;
  } cases[] = {
      {5, 5, 1},    {9, 5, 1},   {10, 5, 0},  // entry 1 is 5 characters long
      {4, 5, 0},                              // the blank left edge
      {5, 6, 2},    {13, 6, 2},  {14, 6, 0}, {15, 5, 7}, {25, 5, 7},
      {26, 5, 0},                                                    // second column from 4 + 9 + 2
      {15, 10, 12}, {16, 10, 0}, {5, 11, 0}, {5, 4, 0},  {5, 3, 0},  // below and above the box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.col << ", row " << c.row);
    const auto [x, y] = at(c.col, c.row);
    EXPECT_EQ(EntryUnderPointer(box, lengths, x, y), c.entry);
  }
  // Driver units inside a cell count for the cell.
  EXPECT_EQ(EntryUnderPointer(box, lengths, 8 * 4 + 7, 8 * 4 + 7), 1);
  EXPECT_EQ(EntryUnderPointer(box, lengths, -8, 32), 0);
}

}  // namespace
}  // namespace vantolis
