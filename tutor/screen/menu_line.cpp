/*
 * Runs the main menu: it draws the titles and the hint, turns keys and pointer positions into
 * command codes, and shows the instructions and item help. MenuLineLoop is the centre: each pass
 * polls the input, stores a command or a new item in the RunState, acts on it and redraws only if
 * the item changed. It returns as soon as a pass leaves a command set, so a caller sees each move
 * as well as each choice. Drawing and pointer hit-testing both stop at column 79, so a click can
 * match only what is visible.
 */
#include "tutor/screen/menu_line.h"

#include <algorithm>
#include <string>

#include "common/pc_keys.h"
#include "tutor/rules/menu_help.h"
#include "tutor/screen/menu_command.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/screen_layout.h"

namespace vantolis {
namespace {

constexpr int kMainItems = menu_line::kItems;
constexpr int kLeadingBlanks = menu_line::kLeadingBlanks;
constexpr int kBlanksAfterTitle = menu_line::kBlanksAfterTitle;
// The last column the line writes: a character in column 80 of a one-row
// window would wrap and scroll the line away.
constexpr int kLastLineColumn = kScreenColumns - 1;

// Writes `text` at the cursor of the menu line, but nothing past column 79.
void WriteOnLine(Console& console, std::string_view text) {
  // Counts the cells from the cursor to column 79 inclusive: at column 75 there is room for 5
  // characters, at column 80 for none. The test for zero or less must come before the cast, which
  // would turn a negative room into a huge length.
  const int room = kLastLineColumn - console.CursorColumn() + 1;
  if (room <= 0) return;
  console.WriteText(text.substr(0, static_cast<std::size_t>(room)));
}

}  // namespace

menu_line::TitleLengths MenuTitleLengths(const Catalogue& catalogue) {
  menu_line::TitleLengths lengths{};
  for (int k = 1; k <= kMainItems; ++k) {
    lengths[static_cast<std::size_t>(k - 1)] = static_cast<int>(catalogue.MenuTitle[k].size());
  }
  return lengths;
}

MenuLineSpan MenuItemColumns(const Catalogue& catalogue, int item) {
  // An item out of range gets the default span 0 to -1, which no column can match.
  if (item < 1 || item > kMainItems) return {};
  const menu_line::TitleLengths lengths = MenuTitleLengths(catalogue);
  const int column = menu_line::TitleColumn(lengths, item);
  const int length = lengths[static_cast<std::size_t>(item - 1)];
  // The end is cut like the drawn text: a title of 10 characters starting at column 77 gives 77 to
  // 79. One that would start at column 81 gives 81 to 79, an empty span, so the pointer never
  // selects it.
  return {column, std::min(column + length - 1, kLastLineColumn)};
}

int MenuBoxLeft(const Catalogue& catalogue, int item) {
  return menu_line::BoxLeft(MenuTitleLengths(catalogue), item);
}

void DrawMenuLine(Screen& screen, const RunState& run, const Catalogue& catalogue) {
  Console& console = screen.console;
  const bool mouse = run.MousePresent;
  console.SetWindow(1, layout::kMenuRow, kScreenColumns, layout::kMenuRow);
  console.SetTextColour(0);
  console.SetBackColour(15);
  console.ClearWindow();
  WriteOnLine(console, std::string(kLeadingBlanks, ' '));
  for (int k = 1; k <= kMainItems; ++k) {
    // Only the title itself takes the highlight colours. They are set back before the blanks that
    // follow, which also leaves the black text colour ready for the next title, so the other
    // branch needs to set the background alone.
    if (k == run.MenuItem) {
      console.SetBackColour(12);
      console.SetTextColour(15);
    } else {
      console.SetBackColour(15);
    }
    // The pointer is hidden while a title is written and shown again at once; the two calls must
    // stay paired because Mouse counts them.
    if (mouse) screen.mouse.HideMousePointer();
    WriteOnLine(console, catalogue.MenuTitle[k].view());
    if (mouse) screen.mouse.ShowMousePointer();
    console.SetTextColour(0);
    console.SetBackColour(15);
    WriteOnLine(console, std::string(kBlanksAfterTitle, ' '));
  }
  console.SetWindow(1, layout::kHintRow, kScreenColumns, layout::kHintRow);
  console.ClearWindow();
  console.WriteText(" ");
  console.WriteText(catalogue.MenuHint[run.MenuItem].view());
}

std::uint8_t ReadCommand(Screen& screen) {
  std::uint8_t command = menu_command::kNothing;
  const std::uint8_t key = screen.console.ReadKeyCode();
  // A zero announces an extended key, whose scan code is the next byte. It is read even when it
  // has no meaning here, or it would be taken for a separate key on the next call.
  if (key == 0) {
    switch (static_cast<ScanCode>(screen.console.ReadKeyCode())) {
      case ScanCode::kUp:
        command = menu_command::kUp;
        break;
      case ScanCode::kDown:
        command = menu_command::kDown;
        break;
      case ScanCode::kLeft:
        command = menu_command::kLeft;
        break;
      case ScanCode::kRight:
        command = menu_command::kRight;
        break;
      case ScanCode::kPageUp:
        command = menu_command::kPageUp;
        break;
      case ScanCode::kPageDown:
        command = menu_command::kPageDown;
        break;
      case ScanCode::kF1:
        command = menu_command::kHelp;
        break;
      case ScanCode::kF2:
        command = menu_command::kResultHelp;
        break;
      default:
        break;
    }
  } else if (key == Code(KeyCode::kEnter)) {
    command = menu_command::kChoose;
  } else if (key == Code(KeyCode::kEscape)) {
    command = menu_command::kEscape;
  }
  if (command == menu_command::kNothing) ErrorBeep(screen);
  return command;
}

void MenuLineLoop(Screen& screen, RunState& run, const Catalogue& catalogue,
                  const MenuLineHelp& help) {
  run.MenuCommand = menu_command::kNothing;
  run.ClickedOpen = false;
  // Items count from 1, so 0 differs from any of them and the first pass draws the line. As the
  // first look does not block, the menu appears before the loop goes to sleep.
  int drawn = 0;  // the item this loop drew last; none yet
  InputLook look = InputLook::kAtOnce;
  while (run.MenuCommand == menu_command::kNothing) {
    const PolledInput input = screen.pump.Poll(screen.console, look);
    look = InputLook::kAfterWait;  // a pass that leaves the command unset found nothing to do
    if (input.key_waiting) {
      run.MenuCommand = ReadCommand(screen);
      if (run.MousePresent) {
        // A key wins over the pointer in the same pass. The pointer is then sent home, because one
        // left resting on a title would set MenuItem again on a later pass that finds no key.
        screen.mouse.WaitMouseRelease();
        screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
      }
    } else if (run.MousePresent) {
      const MouseReport pointer = input.pointer;
      // This does not skip the row test below, so a right click on a title first moves MenuItem
      // there and the help then concerns that item. Off the menu row, the help is for the item
      // already highlighted.
      if (pointer.buttons == 2) run.MenuCommand = menu_command::kHelp;
      if (Mouse::RowOf(pointer.y) == layout::kMenuRow) {
        const int column = Mouse::ColumnOf(pointer.x);
        for (int k = 1; k <= kMainItems; ++k) {
          const MenuLineSpan span = MenuItemColumns(catalogue, k);
          if (column < span.first || column > span.last) continue;
          run.MenuItem = static_cast<std::uint8_t>(k);  // the highlight follows the pointer
          if (pointer.buttons == 1) {
            run.MenuCommand = menu_command::kChoose;
            run.ClickedOpen = true;
          }
          // With a mere hover the command stays kNothing: the highlight is redrawn below and the
          // loop goes on waiting.
          break;
        }
      }
    }

    switch (run.MenuCommand) {
      case menu_command::kLeft:
        // Moves wrap round: left from item 1 gives item 6, and right from item 6 gives item 1. The
        // command keeps its move code, so the loop ends after the redraw.
        run.MenuItem = static_cast<std::uint8_t>(run.MenuItem == 1 ? kMainItems : run.MenuItem - 1);
        break;
      case menu_command::kRight:
        run.MenuItem = static_cast<std::uint8_t>(run.MenuItem == kMainItems ? 1 : run.MenuItem + 1);
        break;
      case menu_command::kDown:
      case menu_command::kPageDown:
        // Both keys are reported as a plain choice, so the caller has one code to test for
        // opening. ClickedOpen stays false and tells this case from a left click on the title.
        run.MenuCommand = menu_command::kChoose;
        break;
      case menu_command::kHelp:
        help.main_menu();
        break;
      case menu_command::kResultHelp:
        help.about_unknown(run.MenuItem);
        break;
      default:
        break;
    }
    // Comes after the command is carried out, so the new highlight is on the screen before the
    // loop returns.
    if (run.MenuItem != drawn) {
      DrawMenuLine(screen, run, catalogue);
      drawn = run.MenuItem;
    }
  }
}

void ShowInstructions(Screen& screen, const RunState& run) {
  Console& console = screen.console;
  const bool mouse = run.MousePresent;
  console.SetWindow(15, 5, 64, 12);
  console.SetBackColour(9);
  console.SetTextColour(14);
  console.ClearWindow();
  console.WriteText(" Select an item from the menu line above by using");
  // Positions count from the window's own top left corner: row 2 here is screen row 6.
  const auto line_at = [&console](int column, int row, std::string_view text) {
    console.MoveCursor(column, row);
    console.WriteText(text);
    console.EndLine();
  };
  line_at(9, 2, "the keyboard");
  line_at(15, 3, "direction (arrow) keys");
  line_at(15, 4, "Page Up, Page Down");
  line_at(15, 5, "Esc and Enter ");
  if (mouse) {
    line_at(9, 6, "the mouse");
    line_at(15, 7, "point and click the left button");
  }

  // The colours of the first window are still in force, so clearing this one gives it the same
  // look without setting them again.
  console.SetWindow(5, 14, 74, 20);
  console.ClearWindow();
  const auto line = [&console](std::string_view text) {
    console.WriteText(text);
    console.EndLine();
  };
  line(" For assistance");
  line(mouse ? "   Press F1 or click the right button" : "   Press F1:");
  line("     -immediately after this screen for general information on how");
  line("      to identify an unknown.");
  line("     -at other times, to get information about items.");
  line("   Press F2 for context sensitive help about the unknown being done.");
  // Row 7 is the last row of this window, which is 70 columns wide. The longer prompt has 36
  // characters and ends at column 69, so it neither wraps nor scrolls the text above it.
  PressAnyKey(screen, run, 34, 7);

  // The lower window is still the current one, so it is blanked first; the upper one has to be
  // selected again before it can be.
  console.SetBackColour(0);
  console.ClearWindow();
  console.SetWindow(15, 5, 64, 12);
  console.ClearWindow();
}

ProgressMarks MainMenuHelp(Screen& screen, RunState& run, const Catalogue& catalogue,
                           const Settings& settings) {
  // FirstPass is cleared here, so the introductions come up once and the next call gives the help
  // of the highlighted item. The empty marks tell the caller that no item's help has been seen.
  if (run.FirstPass) {
    MessageBox(screen, run, catalogue.IntroText[1].view());
    MessageBox(screen, run, catalogue.IntroText[2].view());
    run.FirstPass = false;
    return {};
  }
  MessageBox(screen, run, MainMenuHelpText(catalogue, settings, run.MenuItem));
  return MainMenuHelpSeenMarks(run.MenuItem);
}

}  // namespace vantolis
