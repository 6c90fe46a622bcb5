/*
 * Holds the small dialogue pieces the other screens share: a beep, a wait for a key or button, a
 * message box, a framed input field and the cursor shapes. Waits go through the input pump, first
 * looking at once and then sleeping, while the input field reads the console directly and does not
 * watch the pointer. The pieces change the console's window, colours or cursor position and do not
 * restore them, so a caller sets its own again.
 */
#include "tutor/screen/primitives.h"

#include "common/pc_keys.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/screen_layout.h"

namespace vantolis {
namespace {

constexpr std::uint8_t kBackspace = Code(KeyCode::kBackspace);
constexpr std::uint8_t kEnter = Code(KeyCode::kEnter);

// Letters and the hyphen pass in both modes; the space, brackets, comma and digits pass only when
// letters_only is kNo.
bool Accepted(std::uint8_t k, LettersOnly letters_only) {
  const bool letter = (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
  if (letter || k == '-') return true;
  if (letters_only == LettersOnly::kYes) return false;
  return k == ' ' || k == '(' || k == ')' || k == ',' || (k >= '0' && k <= '9');
}

void WriteRepeated(Console& console, std::uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) console.WriteChar(ch);
}

}  // namespace

void ErrorBeep(Screen& screen) {
  Console& console = screen.console;
  constexpr struct {
    int hz;
    int ms;
  } kTones[] = {{400, 40}, {200, 50}, {400, 40}, {100, 50}};
  // The program stands still for the whole beep, 180 ms in all.
  for (const auto& tone : kTones) {
    console.StartTone(tone.hz);
    console.Pause(tone.ms);
  }
  console.StopTone();
}

bool KeyOrButton(Screen& screen, const RunState& run, InputLook look) {
  Console& console = screen.console;
  const PolledInput input = screen.pump.Poll(console, look);
  if (input.key_waiting) {
    // An extended key arrives as two codes. Both are taken, or the second would answer the next
    // wait by itself.
    if (console.ReadKeyCode() == 0) (void)console.ReadKeyCode();
    return true;
  }
  return run.MousePresent && input.pointer.buttons != 0;
}

void PressAnyKey(Screen& screen, const RunState& run, int column, int row) {
  Console& console = screen.console;
  console.SetTextColour(12);
  if (run.MousePresent) {
    // The click that led here may still be held down. Without this wait it would count as the
    // answer and the text would vanish unread.
    screen.mouse.WaitMouseRelease();
    console.MoveCursor(column, row);
    console.WriteText("Press any key or button to continue.");
  } else {
    // The shorter text has 26 characters instead of 36, so ten columns more make both end at the
    // same column.
    console.MoveCursor(column + 10, row);
    console.WriteText("Press any key to continue.");
  }
  for (InputLook look = InputLook::kAtOnce; !KeyOrButton(screen, run, look);)
    look = InputLook::kAfterWait;
  // Waits for the answering click to end, so that the caller's next poll does not take it for a
  // new one.
  if (run.MousePresent) screen.mouse.WaitMouseRelease();
}

void MessageBox(Screen& screen, const RunState& run, std::string_view text) {
  Console& console = screen.console;
  const bool mouse = run.MousePresent;
  if (mouse) screen.mouse.HideMousePointer();
  console.SetWindow(1, layout::kMessageTop, kScreenColumns, layout::kMessageBottom);
  console.SetTextColour(14);
  console.SetBackColour(9);
  console.ClearWindow();

  // Text past 255 characters is dropped.
  std::string_view rest = text.substr(0, 255);
  constexpr std::size_t kLineWidth = 77;
  constexpr std::size_t kLastCut = 78;
  while (rest.size() > kLineWidth) {
    // The last space at positions 78 down to 2 (1-based); position 1 never
    // serves, and without a space the line is cut after position 78.
    std::size_t cut = kLastCut;
    // The space found stays at the end of the line it closes: with the last one at position 70,
    // this line takes 70 characters and the next starts with the character at 71. With the leading
    // blank a line fills 79 columns at most, which keeps it from wrapping at column 80.
    for (std::size_t p = kLastCut; p >= 2; --p) {
      if (rest[p - 1] == ' ') {
        cut = p;
        break;
      }
    }
    console.WriteChar(' ');
    console.WriteText(rest.substr(0, cut));
    console.EndLine();
    rest.remove_prefix(cut);
  }
  console.WriteChar(' ');
  console.WriteText(rest);
  console.EndLine();

  PressAnyKey(screen, run, 44, 5);
  console.SetBackColour(0);
  console.ClearWindow();
  if (mouse) {
    screen.mouse.WaitMouseRelease();
    screen.mouse.ShowMousePointer();
  }
}

std::string InputField(Screen& screen, int column, int row, int max_length,
                       LettersOnly letters_only) {
  Console& console = screen.console;
  // The frame lies one cell outside the field on every side, so column and row must both be at
  // least 2.
  console.MoveCursor(column - 1, row - 1);
  console.WriteChar(201);
  WriteRepeated(console, 205, max_length);
  console.WriteChar(187);
  console.MoveCursor(column - 1, row);
  console.WriteChar(186);
  WriteRepeated(console, ' ', max_length);
  console.WriteChar(186);
  console.EndLine();
  console.MoveCursor(column - 1, row + 1);
  console.WriteChar(200);
  WriteRepeated(console, 205, max_length);
  console.WriteChar(188);

  std::string text;
  int count = 0;
  console.MoveCursor(column, row);
  std::uint8_t k = 0;
  do {
    k = console.ReadKeyCode();
    if (k == 0) {
      (void)console.ReadKeyCode();
      // Arrow and function keys have no use in the field; their second code is consumed before the
      // beep so that it is not taken for a typed character.
      ErrorBeep(screen);
    } else if (Accepted(k, letters_only)) {
      console.WriteChar(k);
      text.push_back(static_cast<char>(k));
      ++count;
    } else if (k == kBackspace && count > 0) {
      text.pop_back();
      --count;
      // Writing the blank moves the cursor on again, so it has to step back twice: once to reach
      // the character and once to stand where the next one goes.
      console.MoveCursor(console.CursorColumn() - 1, console.CursorRow());
      console.WriteChar(' ');
      console.MoveCursor(console.CursorColumn() - 1, console.CursorRow());
    } else if (k != kEnter) {
      // Also reached by a backspace in an empty field.
      ErrorBeep(screen);
    }
  } while (k != kEnter && count < max_length);
  return text;
}

void NormalCursor(Screen& screen) {
  screen.console.SetCursorShape(CursorShape::kNormal);
}
void BlockCursor(Screen& screen) {
  screen.console.SetCursorShape(CursorShape::kBlock);
}
void HideCursor(Screen& screen) {
  screen.console.SetCursorShape(CursorShape::kHidden);
}

}  // namespace vantolis
