#pragma once
// What a character becomes on a terminal whose character set is not UTF-8
// (a Latin-1 or ASCII locale): printable ASCII, or a character of the
// terminal's own line-drawing set (the alternate character set that terminfo
// describes). No byte 0x80-0x9F ever goes out, which a Latin-1 terminal would
// take as a C1 control. Pure: the terminal presenter maps the line-drawing
// kinds to its library's characters.

#include <cstdint>

namespace vantolis {

enum class LineGlyph : std::uint8_t {
  kNone,  // the ASCII character stands
  kHorizontal,
  kVertical,
  kUpperLeft,
  kUpperRight,
  kLowerLeft,
  kLowerRight,
  kTeeRight,  // ├: a vertical line with a branch to the right
  kTeeLeft,   // ┤
  kTeeDown,   // ┬
  kTeeUp,     // ┴
  kCross,
  kBlock,
  kShade,
  kDegree,
  kPlusMinus,
  kBullet,
  kArrowLeft,
  kArrowRight,
  kArrowUp,
  kArrowDown,
  kLessEqual,
  kGreaterEqual,
  kPi,
  kNotEqual,
  kSterling,
};

struct AsciiGlyph {
  char ascii = '?';  // shown when `line` is kNone, and where the terminal lacks the line
  LineGlyph line = LineGlyph::kNone;
  friend bool operator==(const AsciiGlyph&, const AsciiGlyph&) = default;
};

// Box lines and blocks become the line-drawing set's; letters with accents
// their plain letter; a Braille pattern (the pictures' dots) the ASCII
// character nearest its shape; anything else a question mark.
[[nodiscard]] AsciiGlyph ToAsciiGlyph(char32_t ch);

}  // namespace vantolis
