/*
 * Checks the way from asking a terminal about the graphics protocol to sending it a picture.
 * GraphicsQuery asks, TerminalInputDecoder keeps the answer apart from typed keys,
 * AnswerSpeaksGraphics judges it, and ChoosePictureKind weighs it with the other facts and the
 * choice in host.ini. EncodeGraphicsPicture then writes the picture as PNG in base64 chunks, which
 * PayloadOf joins and decodes again so that the pixels can be compared. TmuxPassthrough wraps such
 * commands for a terminal inside tmux.
 */
#include "host/terminal_graphics.h"

#include <gtest/gtest.h>

#include <string>

#include "host/host_config.h"
#include "host/key_decoder.h"
#include "host/png_image.h"

namespace vantolis {
namespace {

// An answer counts only when it carries id 31, says OK and has its closing escape and backslash.
// The attributes alone, which other terminals send as well, prove nothing.
TEST(GraphicsAnswer, OnlyAnOkForOurQueryCounts) {
  const struct {
    const char* name;
    std::string bytes;
    bool speaks;
  } cases[] = {
      {"kitty: OK, then the attributes", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", true},
      {"keys before the answer", "ab\x1b_Gi=31;OK\x1b\\", true},
      {"only the attributes (xterm, tmux)", "\x1b[?62;4;22c", false},
      {"an error answer", "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62c", false},
      {"another picture's answer", "\x1b_Gi=7;OK\x1b\\", false},
      {"cut off before its end", "\x1b_Gi=31;OK", false},
      {"nothing", "", false},
      {"an overlong string", "\x1b_G" + std::string(300, 'x') + "\x1b\\", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerSpeaksGraphics(c.bytes), c.speaks) << c.name;
  }
}

TEST(GraphicsAnswer, StringsAreKeysUnlessExpected) {
  // Esc then "_" typed quickly stay two keys; while an answer is awaited the
  // string is one event and the keys after it stay keys.
  const std::string bytes = "\x1b_Gi=31;OK\x1b\\x";
  TerminalInputDecoder typing;
  std::vector<TerminalEvent> keys;
  typing.Feed(bytes, keys);
  ASSERT_GE(keys.size(), 2U);
  EXPECT_EQ(keys[0].key.ch, 27);
  EXPECT_EQ(keys[1].key.ch, '_');

  TerminalInputDecoder asking;
  asking.ExpectApplicationStrings(true);
  std::vector<TerminalEvent> events;
  // The first read ends after "Gi=", in the middle of the string, so the decoder has to keep its
  // state between calls. The event's text leaves out the opening and closing escapes.
  asking.Feed(bytes.substr(0, 5), events);  // split across two reads
  asking.Feed(bytes.substr(5), events);
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0].kind, TerminalEvent::Kind::kApplicationString);
  EXPECT_EQ(events[0].text, "Gi=31;OK");
  EXPECT_EQ(events[1].key.ch, 'x');
}

TEST(GraphicsQuery, IsOneApplicationStringWithOurId) {
  const std::string query = GraphicsQuery();
  EXPECT_EQ(query.substr(0, 3), "\x1b_G");
  // The id must be the one AnswerSpeaksGraphics looks for, or the terminal's answer would be taken
  // for another picture's. The action a=q only asks and shows nothing.
  EXPECT_NE(query.find("i=31"), std::string::npos);
  EXPECT_NE(query.find("a=q"), std::string::npos);
  EXPECT_EQ(query.substr(query.size() - 2), "\x1b\\");
}

// Under kAuto the graphics protocol comes before sixel, and sixel before Braille. Braille needs a
// UTF-8 locale and a terminal type other than linux or vt220, else blocks are drawn. A forced
// choice holds even against the facts: kitty is kept with no answer and no UTF-8.
TEST(PictureKind, ChosenFromTheFactsUnlessForced) {
  const auto facts = [](bool utf8, const char* term, bool sixel, bool graphics) {
    TerminalFacts f;
    f.utf8_locale = utf8;
    f.term = term;
    f.offers_sixel = sixel;
    f.speaks_graphics = graphics;
    return f;
  };
  const struct {
    const char* name;
    PictureChoice choice;
    TerminalFacts facts;
    PictureKind want;
  } cases[] = {
      {"kitty", PictureChoice::kAuto, facts(true, "xterm-kitty", false, true), PictureKind::kKitty},
      {"both: the protocol wins", PictureChoice::kAuto, facts(true, "xterm", true, true),
       PictureKind::kKitty},
      {"xterm with sixel", PictureChoice::kAuto, facts(true, "xterm", true, false),
       PictureKind::kSixel},
      {"tmux without sixel", PictureChoice::kAuto, facts(true, "tmux-256color", false, false),
       PictureKind::kBraille},
      {"not UTF-8", PictureChoice::kAuto, facts(false, "xterm", false, false),
       PictureKind::kBlocks},
      {"the Linux console", PictureChoice::kAuto, facts(true, "linux", false, false),
       PictureKind::kBlocks},
      {"a VT220", PictureChoice::kAuto, facts(true, "vt220", false, false), PictureKind::kBlocks},
      {"forced braille on a sixel terminal", PictureChoice::kBraille,
       facts(true, "xterm", true, false), PictureKind::kBraille},
      {"forced blocks", PictureChoice::kBlocks, facts(true, "xterm", false, false),
       PictureKind::kBlocks},
      {"forced sixel without an answer", PictureChoice::kSixel, facts(true, "xterm", false, false),
       PictureKind::kSixel},
      {"forced kitty", PictureChoice::kKitty, facts(false, "screen", false, false),
       PictureKind::kKitty},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChoosePictureKind(c.choice, c.facts), c.want) << c.name;
  }
}

// The first argument is the value of the variable, null when unset; an empty value counts as
// unset. TERM has to name tmux itself, since screen alone does not show it.
TEST(InsideTmux, FromItsVariableOrTerm) {
  EXPECT_TRUE(InsideTmux("/tmp/tmux-0/default,123,0", "screen-256color"));
  EXPECT_TRUE(InsideTmux(nullptr, "tmux-256color"));
  EXPECT_FALSE(InsideTmux("", "xterm-256color"));
  EXPECT_FALSE(InsideTmux(nullptr, "screen"));
}

// An escape left single would let the inner escape and backslash end the outer string early. Only
// the wrapper's own opening and closing escapes stay single.
TEST(TmuxPassthrough, DoublesEachEscapeInsideOneDcs) {
  EXPECT_EQ(TmuxPassthrough("\x1b_Ga=q\x1b\\"), "\x1bPtmux;\x1b\x1b_Ga=q\x1b\x1b\\\x1b\\");
  EXPECT_EQ(TmuxPassthrough(""), "\x1bPtmux;\x1b\\");
}

// The PNG that the chunks of `commands` carry, decoded from base64.
std::string PayloadOf(const std::string& commands, int& chunks, bool& last_closed) {
  std::string base64;
  chunks = 0;
  last_closed = false;
  std::size_t at = 0;
  while ((at = commands.find("\x1b_G", at)) != std::string::npos) {
    const std::size_t semicolon = commands.find(';', at);
    const std::size_t end = commands.find("\x1b\\", semicolon);
    const std::string keys = commands.substr(at + 3, semicolon - at - 3);
    // Overwritten for each chunk, so the caller learns whether the final one had m=0, which tells
    // the terminal that no more follow.
    last_closed = keys.find("m=0") != std::string::npos;
    // The protocol allows at most 4096 bytes of base64 in a chunk.
    EXPECT_LE(end - semicolon - 1, 4096U);
    base64 += commands.substr(semicolon + 1, end - semicolon - 1);
    ++chunks;
    at = end;
  }
  std::string bytes;
  int bits = 0, value = 0;
  for (const char c : base64) {
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t d = digits.find(c);
    // Padding is no digit and is skipped, and leftover bits are dropped. "TQ==" gives 19 and 16,
    // twelve bits in all: the upper eight make 77, the letter M, and four remain.
    if (d == std::string::npos) continue;
    value = (value << 6) | static_cast<int>(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return bytes;
}

TEST(GraphicsPicture, ChunksCarryThePictureAsPngOverTheCells) {
  IndexedImage picture;
  // Noise, so that the PNG takes many chunks.
  std::uint32_t seed = 1;
  for (std::uint8_t& p : picture.pixels) {
    // The fixed seed gives the same noise in each run. Bits 16 to 19 are used because the low bits
    // of such a generator repeat after a few steps and would compress well. The first pixel
    // becomes 6.
    seed = seed * 1103515245U + 12345U;
    p = static_cast<std::uint8_t>((seed >> 16) & 0x0F);
  }
  const std::string commands = EncodeGraphicsPicture(picture, 80, 25);
  ASSERT_FALSE(commands.empty());
  // Sends and shows in one command (a=T) a PNG (f=100) spread over 80 columns and 25 rows, leaving
  // the cursor where it is (C=1).
  EXPECT_NE(commands.find("a=T,f=100,C=1,c=80,r=25,"), std::string::npos);
  int chunks = 0;
  bool closed = false;
  const auto png = DecodePng(PayloadOf(commands, chunks, closed));
  ASSERT_TRUE(png.has_value());
  EXPECT_GT(chunks, 1);
  EXPECT_TRUE(closed);
  EXPECT_EQ(png->width, kGraphicsWidth);
  // Unlike sixel, the PNG keeps the unstretched height, as the terminal scales it to the cells.
  EXPECT_EQ(png->height, kGraphicsHeight);
  EXPECT_EQ(png->pixels, ToPicture(picture).pixels);
  // With no columns there is nothing to cover, and the result is empty.
  EXPECT_TRUE(EncodeGraphicsPicture(picture, 0, 25).empty());
}

// Names are matched by exact case, while spaces around the equals sign and a trailing comment are
// allowed. A bad value or key is recorded once and leaves kAuto.
TEST(HostConfig, PicturesNamesOneOfFive) {
  const struct {
    const char* line;
    PictureChoice want;
    bool bad;
  } cases[] = {
      {"pictures=auto", PictureChoice::kAuto, false},
      {"pictures=sixel", PictureChoice::kSixel, false},
      {"pictures = kitty  # a comment", PictureChoice::kKitty, false},
      {"pictures=braille", PictureChoice::kBraille, false},
      {"pictures=blocks", PictureChoice::kBlocks, false},
      {"pictures=Braille", PictureChoice::kAuto, true},
      {"pictures=", PictureChoice::kAuto, true},
      {"picture=sixel", PictureChoice::kAuto, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const HostConfig config = ParseHostConfig(c.line);
    EXPECT_EQ(config.pictures, c.want);
    EXPECT_EQ(config.bad_lines.size(), c.bad ? 1U : 0U);
  }
}

}  // namespace
}  // namespace vantolis
