#pragma once
// The main menu line on screen row 3: six items, a red highlight moved by the arrow
// keys or the mouse, F1 for help on the highlighted item, F2 for help about
// the unknown, and the opening of an item.

#include <cstdint>
#include <functional>

#include "common/menu_line_layout.h"
#include "tutor/records/catalogue.h"
#include "tutor/records/run_state.h"
#include "tutor/records/settings.h"
#include "tutor/rules/progress_marks.h"

namespace vantolis {

struct Screen;

// What the help keys on the menu line bring up: F1 or the right button, and
// F2 for the help kind of the highlighted item. The session wires them.
struct MenuLineHelp {
  std::function<void()> main_menu;
  std::function<void(int kind)> about_unknown;
};

// Waits for one command on the menu line, carrying out moves and help on the
// way; returns with RunState::MenuCommand holding the command that ended it.
void MenuLineLoop(Screen& screen, RunState& run, const Catalogue& catalogue,
                  const MenuLineHelp& help);

// One key as a command code (menu_command); a key of no meaning beeps and
// gives kNothing.
[[nodiscard]] std::uint8_t ReadCommand(Screen& screen);

// Row 3 with MenuItem highlighted, and its hint on row 23. Leaves the window
// on row 23.
void DrawMenuLine(Screen& screen, const RunState& run, const Catalogue& catalogue);

// The first-pass screen of instructions.
void ShowInstructions(Screen& screen, const RunState& run);

// F1 on the menu line: the two introductions on the first pass, else the
// highlighted item's help; answers the marks of the help seen (none on the
// first pass), which the caller applies.
[[nodiscard]] ProgressMarks MainMenuHelp(Screen& screen, RunState& run, const Catalogue& catalogue,
                                         const Settings& settings);

// The screen columns of main-menu item k (1..6) as the line shows it: 4
// blanks, then each title followed by 3 blanks, all cut at column 79 so that
// the line never wraps. `last` < `first` when nothing of the item is shown.
struct MenuLineSpan {
  int first = 0;
  int last = -1;
};
[[nodiscard]] MenuLineSpan MenuItemColumns(const Catalogue& catalogue, int item);

// The lengths of the catalogue's six menu-line titles, and the column where
// the box of main-menu item 1, 2, 3 or 5 opens (common/menu_line_layout.h).
[[nodiscard]] menu_line::TitleLengths MenuTitleLengths(const Catalogue& catalogue);
[[nodiscard]] int MenuBoxLeft(const Catalogue& catalogue, int item);

}  // namespace vantolis
