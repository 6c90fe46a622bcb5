/*
 * Checks how SafeForTerminal rewrites text before it reaches a terminal, by comparing whole output
 * strings. The first test runs a table of inputs under the UTF-8 charset, where well-formed
 * letters pass and control or malformed bytes become a visible \x and two hex digits. The second
 * uses the ASCII charset, where the bytes of valid UTF-8 letters are escaped too.
 */
#include "common/terminal_safe_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vantolis {
namespace {

struct Case {
  const char* why;
  std::string in;
  std::string out;
};

TEST(SafeForTerminal, ControlBytesAreShownNotSent) {
  // Two inputs are split into adjacent literals because a hex escape takes in every hex digit
  // after it: "\x9b6n" would be read as \x9b6. The NUL case gives its length, 3, since a plain C
  // string would end at "a".
  const Case cases[] = {
      {"plain text passes", "A=/media/floppy", "A=/media/floppy"},
      {"a DOS path keeps its backslashes", "C:\\STUDENTS", "C:\\STUDENTS"},
      {"an OSC title sequence", "x\x1b]0;owned\x07y", "x\\x1b]0;owned\\x07y"},
      {"a status report query", "\x1b[6n", "\\x1b[6n"},
      {"CR and LF cannot rewrite the line", "a\rb\nc", "a\\x0db\\x0ac"},
      {"DEL", "a\x7f", "a\\x7f"},
      {"UTF-8 letters pass", "Jos\xc3\xa9", "Jos\xc3\xa9"},
      {"a C1 control in UTF-8 form",
       "\xc2\x9b"
       "6n",
       "\\xc2\\x9b6n"},
      {"a raw C1 byte (CSI on a Latin-1 terminal)",
       "\x9b"
       "6n",
       "\\x9b6n"},
      {"a cut-off sequence", "\xe2\x82", "\\xe2\\x82"},
      {"an overlong form", "\xc0\xaf", "\\xc0\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"four-byte UTF-8 passes", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"a NUL byte", std::string("a\0b", 3), "a\\x00b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(SafeForTerminal(c.in, TerminalCharset::kUtf8), c.out);
  }
}

TEST(SafeForTerminal, AnAsciiTerminalGetsNoByteAbove127) {
  // Escaping goes byte by byte, so the two-byte é gives two escapes and the three-byte euro sign
  // three.
  EXPECT_EQ(SafeForTerminal("Jos\xc3\xa9 \xe2\x82\xac", TerminalCharset::kAscii),
            "Jos\\xc3\\xa9 \\xe2\\x82\\xac");
  EXPECT_EQ(SafeForTerminal("plain \x1b[6n", TerminalCharset::kAscii), "plain \\x1b[6n");
}

}  // namespace
}  // namespace vantolis
