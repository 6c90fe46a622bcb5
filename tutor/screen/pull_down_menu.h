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

// The longest entry list.
inline constexpr std::size_t kMaxMenuEntries = menu_tables::kMaxEntries;

// Opens a box at screen column `left`, row `top` with `entries` (numbers of
// the kind, up to the first 0 or the end of the span) and runs it until it
// closes or, for classes and menu records, an entry is chosen. On return
// `choice` is the highlighted entry and `command` is menu_command::kChoose
// for a choice or kClose; the box area is cleared to black.
void PullDownMenu(Tutor& tutor, MenuKind kind, int left, int top,
                  std::span<const std::uint8_t> entries, std::uint8_t& command,
                  std::uint8_t& choice);

}  // namespace vantolis
