#pragma once
// The two compiled-in fonts, generated at build time by tools/fontgen.

#include <cstdint>

namespace vantolis::fonts {

// 8 x 8 code-page-437 glyphs, one byte a row from the top, the leftmost pixel
// in bit 7.
extern const std::uint8_t kBitmapFont8x8[256][8];

// Hershey Roman Triplex, characters 32 to 127. Coordinates are font units
// about the glyph's centre, y downwards; capitals stand from y = -12 to the
// baseline at y = 9. A point of (kStrokePenUp, kStrokePenUp) lifts the pen.
struct StrokeGlyph {
  std::int8_t left;    // left edge of the character cell
  std::int8_t right;   // right edge (the advance is right - left)
  std::int16_t first;  // index of the first point in kTriplexPoints
  std::int16_t count;  // number of points
};

inline constexpr int kTriplexGlyphCount = 96;
inline constexpr int kTriplexFirstChar = 32;
inline constexpr int kStrokePenUp = -128;
inline constexpr int kTriplexCapTop = -12;
inline constexpr int kTriplexBaseline = 9;

extern const StrokeGlyph kTriplexGlyphs[kTriplexGlyphCount];
extern const std::int8_t kTriplexPoints[][2];
extern const int kTriplexPointCount;

}  // namespace vantolis::fonts
