#include "host/terminal_picture.h"

#include <gtest/gtest.h>

namespace vantolis {
namespace {

TEST(StretchToSquarePixels, RowsRepeatTheNearestSourceRow) {
  IndexedImage picture;
  for (int y = 0; y < kGraphicsHeight; ++y) picture.Set(y % kGraphicsWidth, y, 15);
  const auto out = StretchToSquarePixels(picture);
  ASSERT_EQ(out.size(), static_cast<std::size_t>(kGraphicsWidth) * kSquarePixelHeight);
  for (int y = 0; y < kSquarePixelHeight; ++y) {
    const int source = y * kGraphicsHeight / kSquarePixelHeight;
    EXPECT_EQ(out[static_cast<std::size_t>(y) * kGraphicsWidth + source], 15) << y;
  }
  EXPECT_EQ(out.back(), 0);
}

TEST(HalfBlocks, FitTheTerminalAtFourToThreeAndCentre) {
  const IndexedImage picture;
  const struct {
    int cols, rows, want_cols, want_rows;
  } cases[] = {{80, 25, 66, 25}, {200, 60, 160, 60}, {40, 50, 40, 15}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    const HalfBlockPicture blocks = ToHalfBlocks(picture, c.cols, c.rows);
    EXPECT_EQ(blocks.cols, c.want_cols);
    EXPECT_EQ(blocks.rows, c.want_rows);
    EXPECT_EQ(blocks.left_col, (c.cols - blocks.cols) / 2);
    EXPECT_EQ(blocks.top_row, (c.rows - blocks.rows) / 2);
    EXPECT_LE(blocks.left_col + blocks.cols, c.cols);
    EXPECT_LE(blocks.top_row + blocks.rows, c.rows);
  }
  EXPECT_EQ(ToHalfBlocks(picture, 0, 25).cells.size(), 0U);
}

TEST(HalfBlocks, ThinLinesSurviveOnAnyBackground) {
  IndexedImage picture;
  picture.pixels.fill(1);                                            // a blue picture
  for (int x = 0; x < kGraphicsWidth; ++x) picture.Set(x, 175, 14);  // one yellow line
  const HalfBlockPicture blocks = ToHalfBlocks(picture, 80, 25);
  int yellow_rows = 0;
  for (int row = 0; row < blocks.rows; ++row) {
    bool yellow = false;
    for (int col = 0; col < blocks.cols; ++col) {
      const bool upper = blocks.Upper(col, row) == 14, lower = blocks.Lower(col, row) == 14;
      yellow = yellow || upper || lower;
      if (!upper) {
        EXPECT_EQ(blocks.Upper(col, row), 1);
      }
      if (!lower) {
        EXPECT_EQ(blocks.Lower(col, row), 1);
      }
    }
    yellow_rows += yellow ? 1 : 0;
  }
  EXPECT_EQ(yellow_rows, 1);
  // Every column of that row shows the line.
  const int row = 175 * blocks.rows / kGraphicsHeight;
  for (int col = 0; col < blocks.cols; ++col) {
    EXPECT_TRUE(blocks.Upper(col, row) == 14 || blocks.Lower(col, row) == 14) << col;
  }
}

}  // namespace
}  // namespace vantolis
