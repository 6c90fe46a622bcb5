/*
 * Picks a colour scheme once from the terminal's colour and pair counts, lists the pairs it needs,
 * and later turns a foreground and background into a pair number and attributes. The constructor
 * and For number the pairs by the same formulas, so they must change together.
 */
#include "host/terminal_colours.h"

namespace vantolis {

// The table swaps the blue and red bits, and bright colours lie 8 higher: 12 gives kLow[4] + 8 =
// 9.
short CursesColourOf(int pc_colour) {
  // curses: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
  static constexpr short kLow[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int c = pc_colour & 0x0F;
  return static_cast<short>(kLow[c & 7] + (c >= 8 ? 8 : 0));
}

TerminalColours::TerminalColours(int colours, int pairs) {
  // Tested from the richest scheme down. The limits are foregrounds times backgrounds plus the
  // reserved pair 0: 16 x 16 + 1 = 257, 16 x 8 + 1 = 129, 8 x 8 + 1 = 65.
  if (colours >= 16 && pairs >= 257) {
    scheme_ = Scheme::kSixteenFull;
  } else if (colours >= 16 && pairs >= 129) {
    scheme_ = Scheme::kSixteenText;
  } else if (colours >= 8 && pairs >= 65) {
    scheme_ = Scheme::kEight;
  } else if (colours >= 8 && pairs >= 64) {
    scheme_ = Scheme::kEight64;
  } else {
    scheme_ = Scheme::kMono;
  }
  switch (scheme_) {
    case Scheme::kSixteenFull:
    case Scheme::kSixteenText: {
      const int backgrounds = scheme_ == Scheme::kSixteenFull ? 16 : 8;
      for (int bg = 0; bg < backgrounds; ++bg) {
        for (int fg = 0; fg < 16; ++fg) {
          pairs_.push_back(
              {static_cast<short>(1 + fg + 16 * bg), CursesColourOf(fg), CursesColourOf(bg)});
        }
      }
      break;
    }
    case Scheme::kEight:
    case Scheme::kEight64: {
      // With only 64 pairs the numbering must start at 0, so black on black falls on pair 0 and is
      // left out of the list.
      const int first = scheme_ == Scheme::kEight ? 1 : 0;
      for (int bg = 0; bg < 8; ++bg) {
        for (int fg = 0; fg < 8; ++fg) {
          const int pair = first + fg + 8 * bg;
          if (pair == 0) continue;
          pairs_.push_back({static_cast<short>(pair), CursesColourOf(fg), CursesColourOf(bg)});
        }
      }
      break;
    }
    case Scheme::kMono:
      break;
  }
}

TerminalColours::Look TerminalColours::For(int fg, int bg) const {
  fg &= 0x0F;
  bg &= 0x0F;
  Look look;
  switch (scheme_) {
    case Scheme::kSixteenFull:
      look.pair = static_cast<short>(1 + fg + 16 * bg);
      break;
    case Scheme::kSixteenText:
      // Only 8 backgrounds have pairs, so a bright one is drawn as its dark twin: 15 on 9 gives 1
      // + 15 + 16 = 32.
      look.pair = static_cast<short>(1 + fg + 16 * (bg & 7));
      break;
    case Scheme::kEight:
      look.pair = static_cast<short>(1 + (fg & 7) + 8 * (bg & 7));
      look.bold = fg >= 8;
      break;
    case Scheme::kEight64:
      look.pair = static_cast<short>((fg & 7) + 8 * (bg & 7));
      look.bold = fg >= 8;
      break;
    case Scheme::kMono:
      look.bold = fg >= 8;
      // Black and dark grey (8) both count as a dark background and stay unreversed.
      look.reverse = bg != 0 && bg != 8;
      break;
  }
  return look;
}

}  // namespace vantolis
