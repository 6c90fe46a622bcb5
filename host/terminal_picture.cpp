/*
 * Stretches a picture to square pixels by copying whole rows, some of them twice.
 */
#include "host/terminal_picture.h"

#include <algorithm>

namespace vantolis {

std::vector<std::uint8_t> StretchToSquarePixels(const IndexedImage& picture) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(kGraphicsWidth) * kSquarePixelHeight);
  for (int y = 0; y < kSquarePixelHeight; ++y) {
    // Division rounds down, so the last row, 479, takes 479 * 350 / 480 = 349, still inside the
    // source.
    const int source_y = y * kGraphicsHeight / kSquarePixelHeight;
    std::copy_n(picture.pixels.begin() + source_y * kGraphicsWidth, kGraphicsWidth,
                out.begin() + static_cast<std::ptrdiff_t>(y) * kGraphicsWidth);
  }
  return out;
}

}  // namespace vantolis
