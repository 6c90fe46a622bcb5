#include "tutor/session/student_flow.h"

#include <algorithm>
#include <vector>

#include "common/number_rule.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/screen_layout.h"
#include "tutor/screen/student_screens.h"
#include "tutor/session/run_files.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

// Unknown numbers are written with two digits in the lists.
constexpr int kHighestUnknown = 99;
constexpr int kFirstAdvancedUnknown = 60;
constexpr int kUnknownsOffered = 3;

// The unknown numbers from `first` to `last` (at most 99) that `avoid` does
// not hold as a pair; every number when `avoid` is empty.
std::vector<int> Candidates(int first, int last, std::string_view avoid) {
  std::vector<int> numbers;
  for (int u = first; u <= std::min(last, kHighestUnknown); ++u) {
    if (!ListHoldsUnknown(avoid, u)) numbers.push_back(u);
  }
  return numbers;
}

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

}  // namespace

std::string TwoDigitUnknown(int number) {
  // Built whole rather than by inserting the leading zero: GCC 12 at -O3 takes
  // the insert for an overlapping copy (a -Wrestrict false positive).
  const std::string digits = std::to_string(number);
  return digits.size() < 2 ? std::string(1, '0').append(digits) : digits;
}

bool ListHoldsUnknown(std::string_view list, int number) {
  const std::string pair = TwoDigitUnknown(number);
  for (std::size_t k = 0; k + 1 < list.size(); k += 2) {
    if (list.substr(k, 2) == pair) return true;
  }
  return false;
}

void AdvanceToNextUnknown(Tutor& tutor) {
  UserProgress& progress = tutor.progress;
  Console& console = tutor.screen.console;
  const std::string assigned = progress.AssignedUnknowns.str();
  progress.CompletedUnknowns.Append(assigned.substr(0, 2));
  progress.AssignedUnknowns = assigned.size() > 2 ? assigned.substr(2) : std::string();

  bool offered = false;
  if (progress.AssignedUnknowns.empty()) {
    OfferMoreUnknowns(tutor);
    offered = true;
    if (progress.AssignedUnknowns.empty()) return;
  }
  // From here on the record is the next unknown's, whatever ends the run
  // before it is loaded (a missing data file, the session closed at the
  // message): nothing of the finished one is carried over to it.
  ResetUnknownProgress(tutor);
  if (!offered) {
    console.SetWindow(8, 17, 72, 21);
    console.SetTextColour(14);
    console.SetBackColour(9);
    console.ClearWindow();
    if (tutor.run.MousePresent) tutor.screen.mouse.HideMousePointer();
    const int length = static_cast<int>(progress.StudentName.size());
    console.MoveCursor(20 - length / 2, 2);
    console.WriteText("More challenge awaits you " + progress.StudentName.str() + ".");
    PressAnyKey(tutor.screen, tutor.run, 29, 5);
  }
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
  Console& console = tutor.screen.console;
  UserProgress& progress = tutor.progress;
  const bool mouse = tutor.run.MousePresent;
  ClearWholeScreenBlack(console);
  if (mouse) tutor.screen.mouse.HideMousePointer();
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

  if (answer == 'Y') {
    std::vector<int> candidates = Candidates(
        kFirstAdvancedUnknown, tutor.settings.Group3LastUnknown, progress.CompletedUnknowns.view());
    if (candidates.empty()) {
      console.ClearWindow();
      console.MoveCursor(6, 2);
      console.WriteText("You have finished all the advanced unknowns.");
      console.EndLine();
      console.MoveCursor(6, 4);
      console.WriteText("Excellent effort - most commendable.");
      console.EndLine();
      PressAnyKey(tutor.screen, tutor.run, 25, 6);
    } else if (static_cast<int>(candidates.size()) <= kUnknownsOffered) {
      progress.AssignedUnknowns = "";
      for (const int u : candidates) progress.AssignedUnknowns.Append(TwoDigitUnknown(u));
    } else {
      for (int draw = 0; draw < kUnknownsOffered; ++draw) {
        const int n = static_cast<int>(candidates.size());
        const int i = std::clamp(tutor.host.random.Below(n), 0, n - 1);
        progress.AssignedUnknowns.Append(TwoDigitUnknown(candidates[static_cast<std::size_t>(i)]));
        candidates.erase(candidates.begin() + i);
      }
    }
  }
  console.SetBackColour(0);
  console.ClearWindow();
  if (mouse) {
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
  Console& console = tutor.screen.console;
  UserProgress& progress = tutor.progress;
  const Settings& settings = tutor.settings;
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
  std::uint8_t key = console.ReadKeyCode();
  if (key == 0) {
    (void)console.ReadKeyCode();  // a key without a character means no
  }
  HideCursor(tutor.screen);
  if (mouse) {
    tutor.screen.mouse.PlaceMousePointer(layout::kPointerHomeX, layout::kPointerHomeY);
    tutor.screen.mouse.ShowMousePointer();
  }
  const auto clear_message_area = [&console] {
    console.SetWindow(1, layout::kMessageTop, kScreenColumns, layout::kMessageBottom);
    console.SetBackColour(0);
    console.ClearWindow();
  };
  if (key != 'y' && key != 'Y') {
    clear_message_area();
    return;
  }

  // One unknown from each group: the first two avoid the unknowns already
  // completed, the advanced one does not. The draws pick uniformly among the
  // numbers that qualify, so they always end; a group with none left is
  // reported and the record is kept as it is.
  const std::string_view completed = progress.CompletedUnknowns.view();
  const std::vector<int> groups[] = {
      Candidates(1, settings.Group1LastUnknown, completed),
      Candidates(30, settings.Group2LastUnknown, completed),
      Candidates(kFirstAdvancedUnknown, settings.Group3LastUnknown, {}),
  };
  for (int g = 0; g < 3; ++g) {
    if (groups[g].empty()) {
      clear_message_area();
      MessageBox(tutor.screen, tutor.run,
                 "Your record has not been erased: there is no unknown left in group " +
                     std::to_string(g + 1) + " to give you. Please tell your supervisor.");
      return;
    }
  }

  progress.StudentName = "";
  progress.FirstTime = true;
  progress.AssignedUnknowns = "";
  for (const auto& group : groups) {
    const int n = static_cast<int>(group.size());
    const int i = std::clamp(tutor.host.random.Below(n), 0, n - 1);
    progress.AssignedUnknowns.Append(TwoDigitUnknown(group[static_cast<std::size_t>(i)]));
  }
  progress.CompletedUnknowns = "";
  ResetUnknownProgress(tutor);
  ClearCompletionLog(tutor);
  if (!tutor.run.QuitRequested) SaveProgressAndQuit(tutor);
}

}  // namespace vantolis
