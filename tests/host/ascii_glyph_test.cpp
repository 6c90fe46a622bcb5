/*
 * Checks the two steps that bring a screen character to a plain terminal: every code page 437 byte
 * goes through Cp437ToUnicode and then ToAsciiGlyph, and must end as printable ASCII. A table then
 * fixes chosen results, each a fallback character plus the line-drawing glyph to use where there
 * is one. Braille builds dot patterns for that table from positions in the cell, so the cases can
 * be read as small shapes.
 */
#include "host/ascii_glyph.h"

#include <gtest/gtest.h>

#include "host/cp437.h"

namespace vantolis {
namespace {

// The pattern with the dots given as (row, column) pairs raised.
char32_t Braille(std::initializer_list<std::pair<int, int>> dots) {
  // Unicode numbers the dots down the columns, with the bottom row added last as bits 6 and 7: (3,
  // 0) gives 0x2800 + 0x40.
  constexpr int kBit[4][2] = {{0, 3}, {1, 4}, {2, 5}, {6, 7}};
  char32_t ch = 0x2800;
  for (const auto& [row, col] : dots) ch |= 1U << kBit[row][col];
  return ch;
}

TEST(AsciiGlyph, EveryScreenByteBecomesAsciiOrALineOfTheTerminalsSet) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const AsciiGlyph glyph = ToAsciiGlyph(Cp437ToUnicode(static_cast<std::uint8_t>(b)));
    // A blank is allowed; control codes and DEL are not.
    EXPECT_GE(glyph.ascii, ' ');
    EXPECT_LT(glyph.ascii, 0x7F);
  }
}

TEST(AsciiGlyph, BoxesArrowsLettersAndDots) {
  const struct {
    char32_t ch;
    AsciiGlyph glyph;
  } cases[] = {
      {U'A', {'A', LineGlyph::kNone}},
      {U'═', {'-', LineGlyph::kHorizontal}},
      {U'║', {'|', LineGlyph::kVertical}},
      {U'╔', {'+', LineGlyph::kUpperLeft}},
      {U'┘', {'+', LineGlyph::kLowerRight}},
      {U'╟', {'+', LineGlyph::kTeeRight}},
      {U'┤', {'+', LineGlyph::kTeeLeft}},
      {U'█', {'#', LineGlyph::kBlock}},
      {U'▒', {'#', LineGlyph::kShade}},
      {U'°', {'o', LineGlyph::kDegree}},
      {U'←', {'<', LineGlyph::kArrowLeft}},
      {U'é', {'e', LineGlyph::kNone}},
      {U'Ö', {'O', LineGlyph::kNone}},
      {U'▀', {'"', LineGlyph::kNone}},
      {U'☺', {'?', LineGlyph::kNone}},
      {Braille({}), {' ', LineGlyph::kNone}},
      {Braille({{0, 0}, {0, 1}}), {'"', LineGlyph::kNone}},  // a line along the top
      {Braille({{3, 0}, {3, 1}}), {'_', LineGlyph::kNone}},  // along the bottom
      {Braille({{1, 0}, {1, 1}}), {'-', LineGlyph::kNone}},  // through the middle
      {Braille({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), {'|', LineGlyph::kNone}},
      {Braille({{0, 0}, {1, 0}, {2, 1}, {3, 1}}), {'\\', LineGlyph::kNone}},  // falling
      {Braille({{0, 1}, {1, 1}, {2, 0}, {3, 0}}), {'/', LineGlyph::kNone}},   // rising
      {Braille({{3, 0}}), {'.', LineGlyph::kNone}},
      {0x28FF, {'#', LineGlyph::kNone}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.ch));
    EXPECT_EQ(ToAsciiGlyph(c.ch), c.glyph);
  }
}

}  // namespace
}  // namespace vantolis
