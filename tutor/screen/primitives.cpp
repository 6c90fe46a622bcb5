#include "tutor/screen/primitives.h"

#include "common/pc_keys.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/tutor.h"

namespace vantolis {
namespace {

constexpr std::uint8_t kBackspace = Code(KeyCode::kBackspace);
constexpr std::uint8_t kEnter = Code(KeyCode::kEnter);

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

void ErrorBeep(Tutor& tutor) {
  Console& console = tutor.console;
  constexpr struct {
    int hz;
    int ms;
  } kTones[] = {{400, 40}, {200, 50}, {400, 40}, {100, 50}};
  for (const auto& tone : kTones) {
    console.StartTone(tone.hz);
    console.Pause(tone.ms);
  }
  console.StopTone();
}

bool KeyOrButton(Tutor& tutor, InputLook look) {
  Console& console = tutor.console;
  const PolledInput input = tutor.pump.Poll(console, look);
  if (input.key_waiting) {
    if (console.ReadKeyCode() == 0) (void)console.ReadKeyCode();
    return true;
  }
  return tutor.run.MousePresent && input.pointer.buttons != 0;
}

void PressAnyKey(Tutor& tutor, int column, int row) {
  Console& console = tutor.console;
  console.SetTextColour(12);
  if (tutor.run.MousePresent) {
    tutor.mouse.WaitMouseRelease();
    console.MoveCursor(column, row);
    console.WriteText("Press any key or button to continue.");
  } else {
    console.MoveCursor(column + 10, row);
    console.WriteText("Press any key to continue.");
  }
  for (InputLook look = InputLook::kAtOnce; !KeyOrButton(tutor, look);)
    look = InputLook::kAfterWait;
  if (tutor.run.MousePresent) tutor.mouse.WaitMouseRelease();
}

void MessageBox(Tutor& tutor, std::string_view text) {
  Console& console = tutor.console;
  const bool mouse = tutor.run.MousePresent;
  if (mouse) tutor.mouse.HideMousePointer();
  console.SetWindow(1, layout::kMessageTop, kScreenColumns, layout::kMessageBottom);
  console.SetTextColour(14);
  console.SetBackColour(9);
  console.ClearWindow();

  std::string_view rest = text.substr(0, 255);
  constexpr std::size_t kLineWidth = 77;
  constexpr std::size_t kLastCut = 78;
  while (rest.size() > kLineWidth) {
    // The last space at positions 78 down to 2 (1-based); position 1 never
    // serves, and without a space the line is cut after position 78.
    std::size_t cut = kLastCut;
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

  PressAnyKey(tutor, 44, 5);
  console.SetBackColour(0);
  console.ClearWindow();
  if (mouse) {
    tutor.mouse.WaitMouseRelease();
    tutor.mouse.ShowMousePointer();
  }
}

std::string InputField(Tutor& tutor, int column, int row, int max_length,
                       LettersOnly letters_only) {
  Console& console = tutor.console;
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
      ErrorBeep(tutor);
    } else if (Accepted(k, letters_only)) {
      console.WriteChar(k);
      text.push_back(static_cast<char>(k));
      ++count;
    } else if (k == kBackspace && count > 0) {
      text.pop_back();
      --count;
      console.MoveCursor(console.CursorColumn() - 1, console.CursorRow());
      console.WriteChar(' ');
      console.MoveCursor(console.CursorColumn() - 1, console.CursorRow());
    } else if (k != kEnter) {
      ErrorBeep(tutor);
    }
  } while (k != kEnter && count < max_length);
  return text;
}

void NormalCursor(Tutor& tutor) {
  tutor.console.SetCursorShape(CursorShape::kNormal);
}
void BlockCursor(Tutor& tutor) {
  tutor.console.SetCursorShape(CursorShape::kBlock);
}
void HideCursor(Tutor& tutor) {
  tutor.console.SetCursorShape(CursorShape::kHidden);
}

}  // namespace vantolis
