#include "host/ascii_glyph.h"

#include <bit>
#include <string_view>

namespace vantolis {
namespace {

struct LineEntry {
  std::u32string_view chars;
  LineGlyph line;
  char ascii;
};

// The box-drawing characters by shape, single and double lines alike.
constexpr LineEntry kLines[] = {
    {U"─═", LineGlyph::kHorizontal, '-'},  {U"│║", LineGlyph::kVertical, '|'},
    {U"┌╔╒╓", LineGlyph::kUpperLeft, '+'}, {U"┐╗╕╖", LineGlyph::kUpperRight, '+'},
    {U"└╚╘╙", LineGlyph::kLowerLeft, '+'}, {U"┘╝╛╜", LineGlyph::kLowerRight, '+'},
    {U"├╠╞╟", LineGlyph::kTeeRight, '+'},  {U"┤╣╡╢", LineGlyph::kTeeLeft, '+'},
    {U"┬╦╤╥", LineGlyph::kTeeDown, '+'},   {U"┴╩╧╨", LineGlyph::kTeeUp, '+'},
    {U"┼╬╪╫", LineGlyph::kCross, '+'},     {U"█", LineGlyph::kBlock, '#'},
    {U"░▒▓", LineGlyph::kShade, '#'},      {U"°", LineGlyph::kDegree, 'o'},
    {U"±", LineGlyph::kPlusMinus, '+'},    {U"·∙•", LineGlyph::kBullet, '.'},
    {U"←", LineGlyph::kArrowLeft, '<'},    {U"→", LineGlyph::kArrowRight, '>'},
    {U"↑", LineGlyph::kArrowUp, '^'},      {U"↓", LineGlyph::kArrowDown, 'v'},
    {U"≤", LineGlyph::kLessEqual, '<'},    {U"≥", LineGlyph::kGreaterEqual, '>'},
    {U"π", LineGlyph::kPi, 'p'},           {U"≠", LineGlyph::kNotEqual, '#'},
    {U"£", LineGlyph::kSterling, 'L'},
};

// Letters of Latin-1 with their accents taken off, and a few look-alikes.
constexpr struct {
  std::u32string_view chars;
  char ascii;
} kPlain[] = {
    {U"àáâãäåª", 'a'}, {U"ÀÁÂÃÄÅ", 'A'}, {U"çς", 'c'},   {U"Ç", 'C'},    {U"èéêë", 'e'},
    {U"ÈÉÊË", 'E'},    {U"ìíîï", 'i'},   {U"ÌÍÎÏ", 'I'}, {U"ñ", 'n'},    {U"Ñ", 'N'},
    {U"òóôõöº", 'o'},  {U"ÒÓÔÕÖ", 'O'},  {U"ùúûü", 'u'}, {U"ÙÚÛÜ", 'U'}, {U"ÿý", 'y'},
    {U"ß", 's'},       {U"µ", 'u'},      {U"▀", '"'},    {U"▄", '_'},    {U"▌", '['},
    {U"▐", ']'},       {U"\u00A0", ' '}, {U"÷", '/'},    {U"¬", '-'},    {U"¡", '!'},
    {U"¿", '?'},       {U"«", '<'},      {U"»", '>'},
};

// Unicode numbers a pattern's dots down the left column (bits 0-2), down the
// right (bits 3-5), then the bottom row (bits 6, 7); here they are laid out
// row by row, bit row * 2 + col.
unsigned DotsOfBraille(char32_t bits) {
  constexpr unsigned kRowCol[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1},
                                      {1, 1}, {2, 1}, {3, 0}, {3, 1}};
  unsigned dots = 0;
  for (unsigned bit = 0; bit < 8; ++bit) {
    if ((bits >> bit) & 1U) dots |= 1U << (kRowCol[bit][0] * 2 + kRowCol[bit][1]);
  }
  return dots;
}

// The dots of a Braille pattern (bit row * 2 + col, top left first) as the
// ASCII character of nearest shape: a picture's lines drawn in letters.
char BrailleShape(unsigned dots) {
  if (dots == 0) return ' ';
  const int count = std::popcount(dots);
  if (count >= 6) return '#';
  unsigned rows = 0;  // bit r: some dot in row r
  unsigned cols = 0;  // bit c: some dot in column c
  for (unsigned r = 0; r < 4; ++r) {
    for (unsigned c = 0; c < 2; ++c) {
      if ((dots >> (r * 2 + c)) & 1U) {
        rows |= 1U << r;
        cols |= 1U << c;
      }
    }
  }
  const bool one_row = std::popcount(rows) == 1;
  if (one_row && cols == 3U) return rows == 1U ? '"' : rows == 8U ? '_' : '-';
  if (one_row) return rows == 1U ? '\'' : rows == 8U ? '.' : '-';
  if (cols != 3U) return std::popcount(rows) >= 3 ? '|' : ':';
  // Both columns over several rows: a slope, or a blot.
  const bool falls = ((dots & 0x01U) || (dots & 0x04U)) && ((dots & 0x80U) || (dots & 0x20U)) &&
                     !(dots & 0x02U) && !(dots & 0x40U);
  const bool rises = ((dots & 0x02U) || (dots & 0x08U)) && ((dots & 0x40U) || (dots & 0x10U)) &&
                     !(dots & 0x01U) && !(dots & 0x80U);
  if (falls) return '\\';
  if (rises) return '/';
  return '+';
}

}  // namespace

AsciiGlyph ToAsciiGlyph(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return {static_cast<char>(ch), LineGlyph::kNone};
  if (ch >= 0x2800 && ch <= 0x28FF) {
    return {BrailleShape(DotsOfBraille(ch - 0x2800)), LineGlyph::kNone};
  }
  for (const LineEntry& entry : kLines) {
    if (entry.chars.find(ch) != std::u32string_view::npos) return {entry.ascii, entry.line};
  }
  for (const auto& entry : kPlain) {
    if (entry.chars.find(ch) != std::u32string_view::npos) return {entry.ascii, LineGlyph::kNone};
  }
  return {'?', LineGlyph::kNone};
}

}  // namespace vantolis
