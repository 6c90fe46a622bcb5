#include "host/terminal_picture.h"

#include <algorithm>
#include <array>

namespace vantolis {
namespace {

std::uint8_t MostCommonColour(const IndexedImage& picture) {
  std::array<int, 16> counts{};
  for (const std::uint8_t p : picture.pixels) ++counts[p & 0x0F];
  return static_cast<std::uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// The colour of the source rectangle [x0, x1) x [y0, y1).
std::uint8_t SampleColour(const IndexedImage& picture, int x0, int x1, int y0, int y1,
                          std::uint8_t background) {
  std::array<int, 16> counts{};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) ++counts[picture.At(x, y) & 0x0F];
  }
  counts[background] = 0;
  const auto best = std::max_element(counts.begin(), counts.end());
  return *best == 0 ? background : static_cast<std::uint8_t>(best - counts.begin());
}

}  // namespace

std::vector<std::uint8_t> StretchToSquarePixels(const IndexedImage& picture) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(kGraphicsWidth) * kSquarePixelHeight);
  for (int y = 0; y < kSquarePixelHeight; ++y) {
    const int source_y = y * kGraphicsHeight / kSquarePixelHeight;
    std::copy_n(picture.pixels.begin() + source_y * kGraphicsWidth, kGraphicsWidth,
                out.begin() + static_cast<std::ptrdiff_t>(y) * kGraphicsWidth);
  }
  return out;
}

HalfBlockPicture ToHalfBlocks(const IndexedImage& picture, int terminal_cols, int terminal_rows) {
  HalfBlockPicture out;
  if (terminal_cols < 1 || terminal_rows < 1) return out;
  // A cell is about twice as tall as wide, so a half cell is about square:
  // a 4:3 picture of w cells is 3w/4 half cells tall.
  const int half_rows_available = terminal_rows * 2;
  const int width = std::min(terminal_cols, half_rows_available * 4 / 3);
  const int half_rows = std::max(2, std::min(half_rows_available, width * 3 / 4));
  out.cols = std::min(width, kGraphicsWidth);
  out.rows = std::min((half_rows + 1) / 2, terminal_rows);
  out.left_col = (terminal_cols - out.cols) / 2;
  out.top_row = (terminal_rows - out.rows) / 2;
  out.cells.resize(static_cast<std::size_t>(out.cols) * out.rows);
  const std::uint8_t background = MostCommonColour(picture);
  const int total_half_rows = out.rows * 2;
  for (int row = 0; row < out.rows; ++row) {
    for (int col = 0; col < out.cols; ++col) {
      const int x0 = col * kGraphicsWidth / out.cols;
      const int x1 = std::max(x0 + 1, (col + 1) * kGraphicsWidth / out.cols);
      std::uint8_t halves[2];
      for (int half = 0; half < 2; ++half) {
        const int h = row * 2 + half;
        const int y0 = h * kGraphicsHeight / total_half_rows;
        const int y1 = std::max(y0 + 1, (h + 1) * kGraphicsHeight / total_half_rows);
        halves[half] = SampleColour(picture, x0, x1, y0, y1, background);
      }
      out.cells[static_cast<std::size_t>(row) * out.cols + col] =
          static_cast<std::uint8_t>(halves[0] | (halves[1] << 4));
    }
  }
  return out;
}

}  // namespace vantolis
