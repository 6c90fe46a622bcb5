#pragma once
// The 640 x 350 picture made fit for a terminal. An EGA screen showed its 350
// lines on a 4:3 tube, so its pixels were taller than wide; terminals have
// square pixels (sixel) or cells about twice as tall as wide (text). Pure.

#include <cstdint>
#include <vector>

#include "common/indexed_image.h"

namespace vantolis {

// The height the picture takes with square pixels at its full 640 width.
inline constexpr int kSquarePixelHeight = 480;

// The picture stretched to 640 x 480 colour indices (rows repeated as the
// nearest source row), row by row.
[[nodiscard]] std::vector<std::uint8_t> StretchToSquarePixels(const IndexedImage& picture);

// The picture as upper-half-block characters: each cell shows two roughly
// square pixels, the upper one in the foreground colour and the lower one in
// the background colour. Sized to fit the terminal with a 4:3 shape, centred.
struct HalfBlockPicture {
  int left_col = 0;  // 0-based position of the picture's first cell
  int top_row = 0;
  int cols = 0;
  int rows = 0;
  // For each cell, row by row: upper colour in the low nibble, lower in the high one.
  std::vector<std::uint8_t> cells;

  [[nodiscard]] std::uint8_t Upper(int col, int row) const {
    return cells[row * cols + col] & 0x0F;
  }
  [[nodiscard]] std::uint8_t Lower(int col, int row) const { return cells[row * cols + col] >> 4; }
};

// Each half cell takes the colour that most of its pixels have other than the
// picture's background (its most common colour), so thin lines and small text
// stay visible; a half cell of background only stays background.
[[nodiscard]] HalfBlockPicture ToHalfBlocks(const IndexedImage& picture, int terminal_cols,
                                            int terminal_rows);

}  // namespace vantolis
