#pragma once
// How the 16 PC colours map onto what a terminal offers: colour pairs for
// each foreground and background, bright foregrounds as bold where only 8
// colours exist, reverse video where there is no colour at all. Pure, so the
// choice is tested without a terminal; the presenter only sets up the pairs.

#include <cstdint>
#include <vector>

namespace vantolis {

// The curses colour number of a PC colour (0..15): the PC orders blue/red and
// cyan/yellow the other way round.
[[nodiscard]] short CursesColourOf(int pc_colour);

class TerminalColours {
 public:
  // `colours` and `pairs`: what the terminal reports (COLORS, COLOR_PAIRS).
  TerminalColours(int colours, int pairs);

  struct PairSetup {
    short pair;
    short fg;
    short bg;
  };
  struct Look {
    short pair = 0;
    bool bold = false;
    bool reverse = false;
  };

  // The pairs to set up with init_pair, in their order: pair n is Pairs()[n -
  // 1] (pair 0 is the terminal's own and is never among them).
  [[nodiscard]] const std::vector<PairSetup>& Pairs() const { return pairs_; }
  // Whether pair 0 must be made black on black (the 64-pair scheme uses it).
  [[nodiscard]] bool PairZeroIsBlack() const { return scheme_ == Scheme::kEight64; }
  // How a cell of foreground `fg` (0..15) on background `bg` (0..15; text
  // uses 0..7, pictures all 16) is drawn.
  [[nodiscard]] Look For(int fg, int bg) const;

 private:
  enum class Scheme : std::uint8_t { kSixteenFull, kSixteenText, kEight, kEight64, kMono };
  Scheme scheme_;
  std::vector<PairSetup> pairs_;
};

}  // namespace vantolis
