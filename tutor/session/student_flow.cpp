#include "tutor/session/student_flow.h"

#include <string>

#include "tutor/rules/unknown_flow.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/naming_dialogue.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/student_screens.h"
#include "tutor/session/run_files.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

// Reads keys until y, Y, n or N; every other key beeps. The answer in capitals.
char ReadYesOrNo(Screen& screen) {
  Console& console = screen.console;
  for (;;) {
    const std::uint8_t key = console.ReadKeyCode();
    if (key == 0) {
      (void)console.ReadKeyCode();  // the scan code of a key without a character
    } else if (key == 'y' || key == 'Y' || key == 'n' || key == 'N') {
      return static_cast<char>(key & ~0x20);
    }
    ErrorBeep(screen);
  }
}

// "More challenge awaits you" in the naming window, until a key or button.
void AnnounceNextUnknown(Tutor& tutor) {
  Console& console = tutor.screen.console;
  SetNamingWindow(console);
  console.ClearWindow();
  if (tutor.run.MousePresent) tutor.screen.mouse.HideMousePointer();
  const int length = static_cast<int>(tutor.progress.StudentName.size());
  console.MoveCursor(20 - length / 2, 2);
  console.WriteText("More challenge awaits you " + tutor.progress.StudentName.str() + ".");
  PressAnyKey(tutor.screen, tutor.run, 29, 5);
}

// The question whether the student wants more, on a cleared screen; the
// answer in capitals. Leaves the question's window set.
char AskForMore(Tutor& tutor) {
  Console& console = tutor.screen.console;
  ClearWholeScreenBlack(console);
  if (tutor.run.MousePresent) tutor.screen.mouse.HideMousePointer();
  console.SetTextColour(14);
  console.SetBackColour(9);
  console.SetWindow(10, 9, 70, 14);
  console.ClearWindow();
  BlockCursor(tutor.screen);
  console.MoveCursor(4, 2);
  console.WriteText("All your assigned unknowns have been completed.");
  console.MoveCursor(4, 4);
  console.WriteText("Do you want to continue with more? ");
  console.SetTextColour(12);
  console.WriteText("(answer y or n ) ");
  console.SetTextColour(14);
  const char answer = ReadYesOrNo(tutor.screen);
  console.WriteChar(static_cast<std::uint8_t>(answer));
  HideCursor(tutor.screen);
  return answer;
}

// In the question's window: there is nothing more to offer.
void PraiseAllAdvancedFinished(Tutor& tutor) {
  Console& console = tutor.screen.console;
  console.ClearWindow();
  console.MoveCursor(6, 2);
  console.WriteText("You have finished all the advanced unknowns.");
  console.EndLine();
  console.MoveCursor(6, 4);
  console.WriteText("Excellent effort - most commendable.");
  console.EndLine();
  PressAnyKey(tutor.screen, tutor.run, 25, 6);
}

// Asks in the message area whether the record is to be erased; true for y
// or Y. The pointer is back in its home afterwards; the area is left blue.
bool ConfirmErase(Tutor& tutor) {
  Console& console = tutor.screen.console;
  const bool mouse = tutor.run.MousePresent;
  console.SetWindow(1, layout::kMessageTop, kScreenColumns, layout::kMessageBottom);
  console.SetBackColour(9);
  console.SetTextColour(14);
  console.ClearWindow();
  if (mouse) tutor.screen.mouse.HideMousePointer();
  console.SetWindow(12, 18, 75, 21);
  BlockCursor(tutor.screen);
  console.WriteText("Are you sure since all information which relates to you");
  console.EndLine();
  console.WriteText("will be lost ");
  console.SetTextColour(12);
  console.WriteText("(press y to proceed and any other key for no)");
  console.SetTextColour(14);
  const std::uint8_t key = console.ReadKeyCode();
  if (key == 0) {
    (void)console.ReadKeyCode();  // a key without a character means no
  }
  HideCursor(tutor.screen);
  if (mouse) {
    tutor.screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    tutor.screen.mouse.ShowMousePointer();
  }
  return key == 'y' || key == 'Y';
}

void ClearMessageArea(Console& console) {
  console.SetWindow(1, layout::kMessageTop, kScreenColumns, layout::kMessageBottom);
  console.SetBackColour(0);
  console.ClearWindow();
}

}  // namespace

void AdvanceToNextUnknown(Tutor& tutor) {
  UserProgress& progress = tutor.progress;
  const FinishedUnknown finished = FinishCurrentUnknown(progress);
  ApplyFinishedUnknown(progress, finished);
  const NextStep next = finished.next;
  if (next == NextStep::kOfferMore) {
    OfferMoreUnknowns(tutor);
    if (progress.AssignedUnknowns.empty()) return;
  }
  // From here on the record is the next unknown's, whatever ends the run
  // before it is loaded (a missing data file, the session closed at the
  // message): nothing of the finished one is carried over to it.
  ResetUnknownProgress(tutor);
  if (next == NextStep::kAnnounceNext) AnnounceNextUnknown(tutor);
  LoadUnknown(tutor);
  if (tutor.run.QuitRequested) {
    // The finished unknown is already moved: the next start tries the new one again.
    SaveProgressAndQuit(tutor);
    return;
  }
  if (tutor.run.MousePresent) tutor.screen.mouse.ShowMousePointer();
  tutor.run.MenuItem = 1;
  ShowUnknownStatus(tutor.screen, tutor.run, tutor.settings, tutor.unknown, tutor.progress);
  DrawMenuLine(tutor.screen, tutor.run, tutor.catalogue);
}

void OfferMoreUnknowns(Tutor& tutor) {
  UserProgress& progress = tutor.progress;
  const char answer = AskForMore(tutor);
  if (answer == 'Y') {
    const MoreUnknowns more = ChooseMoreUnknowns(tutor.settings, progress, tutor.host.random);
    if (more.AllAdvancedFinished()) {
      PraiseAllAdvancedFinished(tutor);
    } else {
      progress.AssignedUnknowns = more.assigned;
    }
  }
  Console& console = tutor.screen.console;
  console.SetBackColour(0);
  console.ClearWindow();
  if (tutor.run.MousePresent) {
    tutor.screen.mouse.WaitMouseRelease();
    tutor.screen.mouse.ShowMousePointer();
  }
  if (answer == 'N' || progress.AssignedUnknowns.empty()) {
    SaveProgressAndQuit(tutor);
    return;
  }
  // The record may still describe the last unknown finished (a student who
  // declined more at its end): the first offered unknown begins afresh.
  ResetUnknownProgress(tutor);
}

void EraseStudentRecord(Tutor& tutor) {
  if (!ConfirmErase(tutor)) {
    ClearMessageArea(tutor.screen.console);
    return;
  }
  // A group with no unknown left to draw is reported and the record is kept
  // as it is.
  const FreshUnknowns fresh =
      ChooseFreshUnknowns(tutor.settings, tutor.progress, tutor.host.random);
  if (fresh.empty_group != 0) {
    ClearMessageArea(tutor.screen.console);
    MessageBox(tutor.screen, tutor.run,
               "Your record has not been erased: there is no unknown left in group " +
                   std::to_string(fresh.empty_group) +
                   " to give you. Please tell your supervisor.");
    return;
  }
  UserProgress& progress = tutor.progress;
  progress.StudentName = "";
  progress.FirstTime = true;
  progress.AssignedUnknowns = fresh.assigned;
  progress.CompletedUnknowns = "";
  ResetUnknownProgress(tutor);
  ClearCompletionLog(tutor);
  if (!tutor.run.QuitRequested) SaveProgressAndQuit(tutor);
}

}  // namespace vantolis
