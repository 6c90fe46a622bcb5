#pragma once
// The pull-down box engine: light-grey boxes under the menu line, entries in
// one or two columns, a red highlight moved by the arrow keys or the mouse, a
// hint for the highlighted entry on row 23. Boxes of data items request the
// chosen item on the spot, through the actions the session wires to the
// rules, and stay open; boxes of classes and of menu records end with the
// choice.

#include <cstdint>
#include <functional>
#include <span>

#include "common/menu_tables.h"
#include "tutor/records/catalogue.h"
#include "tutor/records/run_state.h"
#include "tutor/screen/menu_command.h"

namespace vantolis {

struct Screen;

// The longest entry list.
inline constexpr std::size_t kMaxMenuEntries = menu_tables::kMaxEntries;

// How a box ended: menu_command::kChoose with the entry chosen, or kClose
// with the entry last highlighted (0 for a box without entries).
struct BoxOutcome {
  std::uint8_t command = 0;
  std::uint8_t choice = 0;
};

// What a box of data items does with an entry: the session wires these to
// the rules. A spectrum requested takes the whole screen; the box is drawn
// again after it.
struct DataItemActions {
  std::function<void(int item)> request;          // Enter or a left click
  std::function<void(int item)> result_help;      // F2
  std::function<void(int item)> item_help_shown;  // after F1's help on the item
};

// The outcome kept in the run's flags, where the menu line reads it.
void Remember(RunState& run, const BoxOutcome& outcome);

// Opens a box at screen column `left`, row `top` with `entries` (numbers of
// the kind, up to the first 0 or the end of the span) and runs it until it
// closes or, for classes and menu records, an entry is chosen; the box area
// is cleared to black. F1 shows an entry's help; on a data item it, Enter
// and F2 call `actions` (boxes of other kinds never do).
[[nodiscard]] BoxOutcome PullDownMenu(Screen& screen, RunState& run, const Catalogue& catalogue,
                                      MenuKind kind, int left, int top,
                                      std::span<const std::uint8_t> entries,
                                      const DataItemActions& actions = {});

}  // namespace vantolis
