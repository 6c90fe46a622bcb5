/*
 * Checks how the 16 PC colours are shown on terminals with many, few or no colours. Each
 * TerminalColours is built from a colour count and a pair count; its Pairs() are what curses is to
 * set up, and For() picks one of them for a foreground and background. The tests hold the two
 * together: a look must name a pair that was set up with the colours it should show.
 */
#include "host/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>

namespace vantolis {
namespace {

TEST(TerminalColours, PcColourNumbersMapToCursesColours) {
  // PC: 1 blue, 4 red, 6 brown, 14 yellow; curses: 4 blue, 1 red, 3 yellow.
  EXPECT_EQ(CursesColourOf(1), 4);
  EXPECT_EQ(CursesColourOf(4), 1);
  // PC and curses numbers have red and blue exchanged, bits 2 and 0: 6 is 110 and becomes 011,
  // which is 3. Bit 3, the bright one, stays, so 9 becomes 12.
  EXPECT_EQ(CursesColourOf(6), 3);
  EXPECT_EQ(CursesColourOf(9), 12);
  EXPECT_EQ(CursesColourOf(14), 11);
  EXPECT_EQ(CursesColourOf(15), 15);
}

// Every scheme: the pairs it sets up fit the terminal, and each colour
// combination is drawn with a pair that shows that combination.
TEST(TerminalColours, EveryCombinationUsesAPairThatShowsIt) {
  const struct {
    int colours, pairs;
    bool bright_background;
    bool bold_for_bright;
  } terminals[] = {{256, 65536, true, false},
                   {16, 256, false, false},
                   {8, 64, false, true},
                   {8, 256, false, true}};
  for (const auto& t : terminals) {
    SCOPED_TRACE(std::to_string(t.colours) + " colours, " + std::to_string(t.pairs) + " pairs");
    const TerminalColours colours(t.colours, t.pairs);
    std::set<short> numbers;
    for (std::size_t i = 0; i < colours.Pairs().size(); ++i) {
      const TerminalColours::PairSetup& p = colours.Pairs()[i];
      EXPECT_EQ(p.pair, static_cast<short>(i + 1)) << "the presenter finds pair n at n - 1";
      EXPECT_LE(p.pair, 256) << "the presenter keeps 256 pairs";
      EXPECT_GT(p.pair, 0);
      // Pair 0 belongs to curses itself, so a terminal with 64 pairs leaves 63 to set up for its
      // 64 combinations.
      EXPECT_LT(p.pair, t.pairs);
      EXPECT_LT(p.fg, t.colours);
      EXPECT_LT(p.bg, t.colours);
      EXPECT_TRUE(numbers.insert(p.pair).second) << "pair " << p.pair << " set up twice";
    }
    for (int bg = 0; bg < 16; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        const TerminalColours::Look look = colours.For(fg, bg);
        // Without bright backgrounds 14 is shown as 6; with bold for bright, foreground 14 is 6 in
        // bold.
        const int shown_bg = t.bright_background ? bg : bg & 7;
        const int shown_fg = t.bold_for_bright ? fg & 7 : fg;
        EXPECT_EQ(look.bold, t.bold_for_bright && fg >= 8);
        if (look.pair == 0) {
          // The one combination that may fall back on pair 0 is black on black.
          ASSERT_TRUE(colours.PairZeroIsBlack());
          EXPECT_EQ(shown_fg, 0);
          EXPECT_EQ(shown_bg, 0);
          continue;
        }
        bool found = false;
        for (const auto& p : colours.Pairs()) {
          if (p.pair != look.pair) continue;
          found = true;
          EXPECT_EQ(p.fg, CursesColourOf(shown_fg));
          EXPECT_EQ(p.bg, CursesColourOf(shown_bg));
        }
        EXPECT_TRUE(found) << fg << " on " << bg;
      }
    }
  }
}

TEST(TerminalColours, WithoutColourBackgroundsShowAsReverseVideo) {
  const TerminalColours mono(0, 0);
  EXPECT_TRUE(mono.Pairs().empty());
  EXPECT_FALSE(mono.For(7, 0).reverse);
  EXPECT_TRUE(mono.For(14, 1).reverse);
  EXPECT_TRUE(mono.For(15, 1).bold);
}

}  // namespace
}  // namespace vantolis
