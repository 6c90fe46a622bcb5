/*
 * Checks the decoder that turns the bytes of terminal input into key, mouse and answer events.
 * Some tests pass a whole string to DecodeTerminalInput and compare the events as one line of text
 * made by Describe. Others use TerminalInputDecoder itself: Feed appends the finished events and
 * keeps an unfinished sequence for the next call, until FlushPending ends the wait.
 */
#include "host/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace vantolis {
namespace {

// The keys in `events` as "ch" or "0:scan" texts, mouse reports as
// "m(col,row,buttons)", answers as "da(1,4)".
std::string Describe(const std::vector<TerminalEvent>& events) {
  std::string text;
  for (const TerminalEvent& e : events) {
    if (!text.empty()) text += ' ';
    switch (e.kind) {
      case TerminalEvent::Kind::kKey:
        // A key whose ch is 0 is a special key, told by its scan code.
        text += e.key.ch != 0 ? std::to_string(e.key.ch) : "0:" + std::to_string(e.key.scan);
        break;
      case TerminalEvent::Kind::kMouse:
        text += "m(" + std::to_string(e.col) + "," + std::to_string(e.row) + "," +
                std::to_string(e.buttons) + ")";
        break;
      case TerminalEvent::Kind::kDeviceAttributes: {
        text += "da(";
        for (std::size_t i = 0; i < e.attributes.size(); ++i) {
          text += (i ? "," : "") + std::to_string(e.attributes[i]);
        }
        text += ")";
        break;
      }
      case TerminalEvent::Kind::kApplicationString:
        text += "apc(" + e.text + ")";
        break;
    }
  }
  return text;
}

struct Case {
  const char* name;
  // A std::string, so that a case can hold a zero byte, as ctrl-@ does.
  std::string bytes;
  const char* events;
};

// The different sequences for F1 all give 59, and modifiers, as the 5 in "1;5A", change nothing.
// Characters go through code page 437: 0xC3 0xA9 is U+00E9, byte 130. What has no byte there, or
// would turn into a control code, gives no event; the overlong 0xC0 0x81 would otherwise come out
// as 1.
TEST(KeyDecoder, KeysBecomePcCodes) {
  const Case cases[] = {
      {"letters", "aZ1", "97 90 49"},
      {"enter CR", "\r", "13"},
      {"enter LF alone", "\n", "13"},
      {"CR LF is one Enter", "\r\n", "13"},
      {"backspace DEL", "\x7f", "8"},
      {"backspace BS", "\b", "8"},
      {"tab and ctrl", "\t\x01", "9 1"},
      {"esc alone", "\x1b", "27"},
      {"esc esc", "\x1b\x1b", "27 27"},
      {"alt-x is esc then x", "\x1bx", "27 120"},
      {"F1 SS3", "\x1bOP", "0:59"},
      {"F2 SS3", "\x1bOQ", "0:60"},
      {"F1 tilde", "\x1b[11~", "0:59"},
      {"F2 tilde", "\x1b[12~", "0:60"},
      {"F1 linux console", "\x1b[[A", "0:59"},
      {"F2 linux console", "\x1b[[B", "0:60"},
      {"F5 F10 F11 F12", "\x1b[15~\x1b[21~\x1b[23~\x1b[24~", "0:63 0:68 0:133 0:134"},
      {"arrows CSI", "\x1b[A\x1b[B\x1b[D\x1b[C", "0:72 0:80 0:75 0:77"},
      {"arrows SS3", "\x1bOA\x1bOB\x1bOD\x1bOC", "0:72 0:80 0:75 0:77"},
      {"arrow with ctrl", "\x1b[1;5A", "0:72"},
      {"F1 with shift", "\x1b[1;2P", "0:59"},
      {"page up and down", "\x1b[5~\x1b[6~", "0:73 0:81"},
      {"home end", "\x1b[H\x1b[F\x1b[1~\x1b[4~", "0:71 0:79 0:71 0:79"},
      {"insert delete", "\x1b[2~\x1b[3~", "0:82 0:83"},
      {"shift tab", "\x1b[Z", "0:15"},
      {"keypad enter", "\x1bOM", "13"},
      {"ctrl-@", std::string("\0", 1), "0:3"},
      {"utf-8 e acute", "\xc3\xa9", "130"},
      {"utf-8 box char", "\xe2\x95\x94", "201"},
      {"utf-8 outside the PC set", "\xe2\x82\xac", ""},
      {"utf-8 control glyph makes no control code", "\xe2\x98\xba", ""},
      {"overlong utf-8 dropped", "\xc0\x81", ""},
      {"broken utf-8 then a letter", "\xc3x", "120"},
      {"stray continuation byte", "\x80y", "121"},
      {"unknown sequences dropped", "\x1b[99~\x1b[?1;2$y\x1b[>0;1c", ""},
      {"control byte breaks a sequence", "\x1b[1\r", "13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(DecodeTerminalInput(c.bytes)), c.events);
  }
}

// Buttons add up as left 1, right 2 and middle 4, and are remembered between reports: left and
// then right gives 3, and releasing left leaves 2. The X10 form sends each number as a byte plus
// 32: '*' is 42, so column 10, '%' is 37, so row 5, and 'C' stands for 35, motion with no button.
TEST(KeyDecoder, MouseReportsCarryCellsAndHeldButtons) {
  const Case cases[] = {
      {"SGR press and release left", "\x1b[<0;10;5M\x1b[<0;10;5m", "m(10,5,1) m(10,5,0)"},
      {"SGR right button", "\x1b[<2;1;1M", "m(1,1,2)"},
      {"SGR middle button", "\x1b[<1;3;3M", "m(3,3,4)"},
      {"SGR motion without button", "\x1b[<35;80;25M", "m(80,25,0)"},
      {"SGR drag with left", "\x1b[<0;2;2M\x1b[<32;3;2M", "m(2,2,1) m(3,2,1)"},
      {"SGR wheel leaves buttons", "\x1b[<0;1;1M\x1b[<64;1;1M", "m(1,1,1) m(1,1,1)"},
      {"SGR modifiers ignored", "\x1b[<16;4;4M", "m(4,4,1)"},
      {"SGR both buttons", "\x1b[<0;1;1M\x1b[<2;1;1M\x1b[<0;1;1m", "m(1,1,1) m(1,1,3) m(1,1,2)"},
      {"SGR huge numbers are capped", "\x1b[<0;999999999999;5M", "m(100000,5,1)"},
      {"SGR zero position dropped", "\x1b[<0;0;5M", ""},
      {"SGR wrong count dropped", "\x1b[<0;5M", ""},
      {"X10 press and release", "\x1b[M !!\x1b[M#!!", "m(1,1,1) m(1,1,0)"},
      {"X10 motion", "\x1b[MC*%", "m(10,5,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(DecodeTerminalInput(c.bytes)), c.events);
  }
}

TEST(KeyDecoder, DeviceAttributeAnswersAreReported) {
  EXPECT_EQ(Describe(DecodeTerminalInput("\x1b[?62;4;22c")), "da(62,4,22)");
  EXPECT_EQ(Describe(DecodeTerminalInput("x\x1b[?1;2cy")), "120 da(1,2) 121");
}

TEST(KeyDecoder, SequencesSplitAcrossReadsAreJoined) {
  const std::string all = "\x1b[<0;12;7M\x1bOQ\xc3\xa9\x1b[5~q";
  // The cut runs from 0 to the full length, so every sequence and the two-byte character are
  // broken at each place, and one Feed may be empty. There is no flush between the two, as that
  // would end a sequence early.
  for (std::size_t cut = 0; cut <= all.size(); ++cut) {
    SCOPED_TRACE(cut);
    TerminalInputDecoder decoder;
    std::vector<TerminalEvent> events;
    decoder.Feed(all.substr(0, cut), events);
    decoder.Feed(all.substr(cut), events);
    decoder.FlushPending(events);
    EXPECT_EQ(Describe(events), "m(12,7,1) 0:60 130 0:73 113");
  }
}

TEST(KeyDecoder, AnEscapeIsHeldUntilFlushed) {
  TerminalInputDecoder decoder;
  std::vector<TerminalEvent> events;
  // A lone escape byte may be the Esc key or the start of a sequence, so nothing is reported until
  // more bytes or a flush decide.
  decoder.Feed("\x1b", events);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(decoder.HasPending());
  decoder.FlushPending(events);
  EXPECT_EQ(Describe(events), "27");
  EXPECT_FALSE(decoder.HasPending());
  // An unfinished CSI is dropped at the flush, not turned into keys.
  events.clear();
  decoder.Feed("\x1b[1;", events);
  decoder.FlushPending(events);
  EXPECT_TRUE(events.empty());
}

TEST(KeyDecoder, AnOverlongSequenceIsDroppedAndDecodingGoesOn) {
  // The sequence must be skipped up to its final '~'; if decoding resumed inside it, the remaining
  // digits would come out as keys 49.
  const std::string flood = "\x1b[" + std::string(10000, '1') + "~a";
  EXPECT_EQ(Describe(DecodeTerminalInput(flood)), "97");
}

}  // namespace
}  // namespace vantolis
