#pragma once
// The window's text font: 256 glyphs of 8 x 14 pixels in code-page-437 order,
// one byte per row, the leftmost pixel in the high bit. Compiled in from
// Debian's console-data fonts at build time (see NOTICE).

#include <array>
#include <cstdint>

namespace vantolis {

extern const std::array<std::array<std::uint8_t, 14>, 256> kCp437Font8x14;

}  // namespace vantolis
