#pragma once
// The pull-down box engine: light-grey boxes under the menu line, entries in
// one or two columns, a red highlight moved by the arrow keys or the mouse, a
// hint for the highlighted entry on row 23. Boxes of data items request the
// chosen item on the spot and stay open; boxes of classes and of menu
// records end with the choice.

#include <cstdint>
#include <span>

#include "common/menu_tables.h"
#include "tutor/screen/menu_command.h"

namespace vantolis {

struct Tutor;
struct RunState;

// The longest entry list.
inline constexpr std::size_t kMaxMenuEntries = menu_tables::kMaxEntries;

// How a box ended: menu_command::kChoose with the entry chosen, or kClose
// with the entry last highlighted (0 for a box without entries).
struct BoxOutcome {
  std::uint8_t command = 0;
  std::uint8_t choice = 0;
};

// The outcome kept in the run's flags, where the menu line reads it.
void Remember(RunState& run, const BoxOutcome& outcome);

// Opens a box at screen column `left`, row `top` with `entries` (numbers of
// the kind, up to the first 0 or the end of the span) and runs it until it
// closes or, for classes and menu records, an entry is chosen; the box area
// is cleared to black.
[[nodiscard]] BoxOutcome PullDownMenu(Tutor& tutor, MenuKind kind, int left, int top,
                                      std::span<const std::uint8_t> entries);

}  // namespace vantolis
