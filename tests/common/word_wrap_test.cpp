/*
 * Checks WrapAtBlanks against a table of texts, widths and expected lines, then checks separately
 * that no line is longer than its width. An empty text still gives one empty line, and a word
 * longer than the width is cut into pieces.
 */
#include "common/word_wrap.h"

#include <gtest/gtest.h>

namespace vantolis {
namespace {

TEST(WrapAtBlanks, LinesEndAtABlankAndFitTheWidth) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    int width;
    Lines lines;
  } cases[] = {
      {"short", 80, {"short"}},
      {"", 80, {""}},
      {"finish that run first.", 14, {"finish that", "run first."}},
      {"exactly ten", 11, {"exactly ten"}},
      {"a blank at the edge", 8, {"a blank", "at the", "edge"}},
      {"unbreakable-word here", 5, {"unbre", "akabl", "e-wor", "d", "here"}},
      {"Please make this terminal at least 80 x 25 (it is 30 x 20).",
       29,
       {"Please make this terminal at", "least 80 x 25 (it is 30 x", "20)."}},
      {"x", 0, {"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Lines lines = WrapAtBlanks(c.text, c.width);
    EXPECT_EQ(lines, c.lines);
    // Width 0 counts as 1 here, since the last case still expects "x" on a line.
    for (const auto& line : lines)
      EXPECT_LE(line.size(), static_cast<std::size_t>(std::max(1, c.width)));
  }
}

}  // namespace
}  // namespace vantolis
