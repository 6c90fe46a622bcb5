/*
 * Checks that the stretch to square pixels only repeats source rows, in order and without mixing
 * them.
 */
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
    // Source row y is marked at column y, so the marked column tells which row was copied.
    const int source = y * kGraphicsHeight / kSquarePixelHeight;
    EXPECT_EQ(out[static_cast<std::size_t>(y) * kGraphicsWidth + source], 15) << y;
  }
  EXPECT_EQ(out.back(), 0);
}

}  // namespace
}  // namespace vantolis
