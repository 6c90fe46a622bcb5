#pragma once
// The 640 x 350 picture made fit for a terminal. An EGA screen showed its 350
// lines on a 4:3 tube, so its pixels were taller than wide; terminals have
// square pixels (sixel); cells are host/cell_picture.h. Pure.

#include <cstdint>
#include <vector>

#include "common/indexed_image.h"

namespace vantolis {

// The height the picture takes with square pixels at its full 640 width.
inline constexpr int kSquarePixelHeight = 480;

// The picture stretched to 640 x 480 colour indices (rows repeated as the
// nearest source row), row by row.
[[nodiscard]] std::vector<std::uint8_t> StretchToSquarePixels(const IndexedImage& picture);

}  // namespace vantolis
