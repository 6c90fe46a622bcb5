#pragma once
// The main menu line on screen row 3: six items, a red highlight moved by the arrow
// keys or the mouse, F1 for help on the highlighted item, F2 for help about
// the unknown, and the opening of an item.

#include <cstdint>

namespace vantolis {

struct Tutor;

// Waits for one command on the menu line, carrying out moves and help on the
// way; returns with RunState::MenuCommand holding the command that ended it.
void MenuLineLoop(Tutor& tutor);

// One key as a command code (menu_command); a key of no meaning beeps and
// gives kNothing.
void ReadCommand(Tutor& tutor, std::uint8_t& command);

// Row 3 with MenuItem highlighted, and its hint on row 23. Leaves the window
// on row 23.
void DrawMenuLine(Tutor& tutor);

// The first-pass screen of instructions.
void ShowInstructions(Tutor& tutor);

// F1 on the menu line.
void MainMenuHelp(Tutor& tutor);

// The screen columns of main-menu item k (1..6) as the line shows it: 4
// blanks, then each title followed by 3 blanks, all cut at column 79 so that
// the line never wraps. `last` < `first` when nothing of the item is shown.
struct MenuLineSpan {
  int first = 0;
  int last = -1;
};
[[nodiscard]] MenuLineSpan MenuItemColumns(const Tutor& tutor, int item);

}  // namespace vantolis
