/*
 * Checks the conversions of code page 437 in both directions: screen bytes to Unicode or to a
 * whole line of terminal text, and typed characters back to bytes. The two directions are not
 * exact inverses, since control bytes show as glyphs that must not be typed back as control codes.
 */
#include "host/cp437.h"

#include <gtest/gtest.h>

namespace vantolis {
namespace {

TEST(Cp437, NoByteShowsAsAControlCharacter) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char32_t ch = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_GE(ch, U' ');
    // U+0080 to U+009F are control codes as well, which a terminal may act on.
    EXPECT_FALSE(ch >= 0x7F && ch < 0xA0) << "C1 control or DEL";
  }
}

TEST(Cp437, BoxCharactersAndGlyphsAreTheirUnicodeForms) {
  const struct {
    std::uint8_t byte;
    char32_t unicode;
  } cases[] = {{186, U'║'}, {187, U'╗'}, {188, U'╝'}, {200, U'╚'}, {201, U'╔'},
               {205, U'═'}, {1, U'☺'},   {27, U'←'},  {127, U'⌂'}, {130, U'é'},
               {219, U'█'}, {227, U'π'}, {'A', U'A'}, {0, U' '},   {255, U'\u00A0'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.unicode);
  }
}

TEST(Cp437, ScreenLinesBecomeTextOfTheTerminalsCharacterSet) {
  EXPECT_EQ(Cp437ToText("A\xc9\xcd\xba\x1b\x82", TerminalCharset::kUtf8),
            "A\u2554\u2550\u2551\u2190\u00e9");
  // In ASCII the accent is dropped, and the glyph of byte 1, which has no likeness there, becomes
  // a question mark.
  EXPECT_EQ(Cp437ToText("A\xc9\xcd\xba\x1b\x82\x01", TerminalCharset::kAscii), "A+-|<e?");
  EXPECT_EQ(Cp437ToText("", TerminalCharset::kUtf8), "");
}

TEST(Cp437, TypedCharactersRoundTripExceptTheControlGlyphs) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const auto byte = static_cast<std::uint8_t>(b);
    const auto back = UnicodeToCp437(Cp437ToUnicode(byte));
    if (b < 32 || b == 127) {
      // Typing ☺ or ← must not make a control code; 0 shows as a blank.
      EXPECT_TRUE(!back || *back >= 32);
    } else {
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(*back, byte);
    }
  }
  EXPECT_FALSE(UnicodeToCp437(U'€').has_value());
  EXPECT_FALSE(UnicodeToCp437(U'\x1b').has_value());
  EXPECT_FALSE(UnicodeToCp437(0x1F600).has_value());
}

}  // namespace
}  // namespace vantolis
