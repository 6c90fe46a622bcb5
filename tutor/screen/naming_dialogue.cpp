/*
 * Carries the student through naming a compound: one window takes the typed name and then shows
 * the verdict, with an animation first if the name was right. ShowNamingVerdict relies on
 * AskForTheName having run before it, which leaves the naming window selected and the pointer
 * hidden; the verdict shows the pointer again at its end.
 */
#include "tutor/screen/naming_dialogue.h"

#include <algorithm>

#include "common/data_fields.h"
#include "tutor/rules/naming.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen.h"
#include "tutor/screen/screen_layout.h"

namespace vantolis {
namespace {

constexpr int kCelebratePause_ms = 20;

}  // namespace

void SetNamingWindow(Console& console) {
  console.SetWindow(kNamingLeft, layout::kMessageTop, kNamingRight, layout::kMessageBottom);
  console.SetTextColour(14);
  console.SetBackColour(9);
}

std::string AskForTheName(Screen& screen, const RunState& run) {
  Console& console = screen.console;
  SetNamingWindow(console);
  console.ClearWindow();
  if (run.MousePresent) screen.mouse.HideMousePointer();
  BlockCursor(screen);
  console.SetTextColour(12);
  console.EndLine();
  console.WriteText(" Type the name exactly as in the text book and then press Enter.");
  console.EndLine();
  console.SetTextColour(14);
  // The frame of the field takes rows 3 to 5, the last rows of this window. The block cursor is on
  // only while the field is being filled.
  const std::string typed =
      InputField(screen, 18, 4, static_cast<int>(data_fields::kTypedName), LettersOnly::kNo);
  HideCursor(screen);
  return FoldToCapitals(typed);
}

void ShowNamingVerdict(Screen& screen, const RunState& run, const UserProgress& progress,
                       bool correct) {
  Console& console = screen.console;
  console.ClearWindow();
  if (correct) {
    Celebrate(screen, 4, 18, 76, 21);
    // Celebrate leaves another window and a black background behind, so the naming window and its
    // colours have to be set again before anything is written.
    SetNamingWindow(console);
    console.ClearWindow();
    const int length = static_cast<int>(progress.StudentName.size());
    // Centres the sentence in the 65 columns: its fixed words take 33 characters, so a name of 10
    // gives 43 characters from column 12 to 54, with 11 blank columns on either side.
    console.MoveCursor(17 - length / 2, 2);
    console.WriteText("Congratulations " + progress.StudentName.str() + " this is correct.");
    console.EndLine();
  } else {
    console.MoveCursor(10, 2);
    console.WriteText("Sorry this is not correct. Please keep trying.");
    console.EndLine();
  }
  PressAnyKey(screen, run, 29, 5);
  console.SetBackColour(0);
  console.ClearWindow();
  if (run.MousePresent) {
    screen.mouse.ShowMousePointer();
    screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
  }
}

void Celebrate(Screen& screen, int x1, int y1, int x2, int y2) {
  Console& console = screen.console;
  // The top edge starts 13 rows above y1 and comes down one row per pass, while the bottom edge
  // stays at y2.
  for (int n = 13; n >= 0; --n) {
    const int w = x2 - x1;
    const int h = y2 - (y1 - n);
    const int steps = std::min(w, h) / 2;
    for (int i = 0; i <= steps; ++i) {
      // Each step loses two columns on both sides and one row at top and bottom. For the rectangle
      // (4, 18) to (76, 21) the first pass has height 16 and so 8 steps, from rows 5 to 21 down to
      // row 13 alone.
      console.SetWindow(x1 + 2 * i, y1 - n + i, x2 - 2 * i, y2 - i);
      console.SetBackColour(n + i);
      console.ClearWindow();
      console.Pause(kCelebratePause_ms);
    }
    console.SetWindow(x1, y1 - n, x2, y2);
    console.SetBackColour(0);
    console.ClearWindow();
  }
  // The background is still black from the last pass, so this blanks the full width. This window
  // stays selected for the caller.
  console.SetWindow(1, layout::kBoxTop, kScreenColumns, layout::kMessageTop);
  console.ClearWindow();
}

}  // namespace vantolis
