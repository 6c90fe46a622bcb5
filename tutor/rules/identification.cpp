/*
 * Takes one attempt at naming the compound from the gating checks through the typed entry to its
 * outcome on the screen. NameCompound drives it: a refusal, or an unknown without accepted names,
 * ends the attempt before the naming window opens; otherwise the folded entry is compared and the
 * verdict shown. A correct name is recorded before the next unknown begins. Window, colours and
 * mouse pointer are shared state that one step leaves behind for the next.
 */
#include "tutor/rules/identification.h"

#include <algorithm>

#include "tutor/rules/gating.h"
#include "tutor/screen/primitives.h"
#include "tutor/startup/completion_log.h"
#include "tutor/startup/student_flow.h"
#include "tutor/tutor.h"

namespace vantolis {
namespace {

// The naming window: columns 8 to 72, rows 17 to 21, yellow on blue.
void SetNamingWindow(Console& console) {
  console.SetWindow(8, 17, 72, 21);
  console.SetTextColour(14);
  console.SetBackColour(9);
}

constexpr int kCelebratePause_ms = 20;

constexpr char kNoAcceptedNamesText[] =
    "This unknown can not be named: its data file holds no accepted names. Please tell your "
    "supervisor.";

// Reads the name in the naming window; the folded entry.
std::string AskForTheName(Tutor& tutor) {
  Console& console = tutor.console;
  SetNamingWindow(console);
  console.ClearWindow();
  // NameCompound shows the pointer again after the verdict, so a return added between the two
  // would leave it hidden.
  if (tutor.run.MousePresent) tutor.mouse.HideMousePointer();
  BlockCursor(tutor);
  console.SetTextColour(12);
  console.EndLine();
  console.WriteText(" Type the name exactly as in the text book and then press Enter.");
  console.EndLine();
  console.SetTextColour(14);
  const std::string typed = InputField(tutor, 18, 4, 30, LettersOnly::kNo);
  HideCursor(tutor);
  return FoldToCapitals(typed);
}

}  // namespace

// Digits, hyphens and other characters outside a to z pass unchanged, so the result is as long as
// the entry.
std::string FoldToCapitals(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

bool IsAcceptedName(const Tutor& tutor, std::string_view folded_name) {
  const UnknownData& unknown = tutor.unknown;
  for (int k = 1; k <= unknown.AcceptedNameCount; ++k) {
    if (unknown.AcceptedName[k] == folded_name) return true;
  }
  return false;
}

void NameCompound(Tutor& tutor) {
  Console& console = tutor.console;
  UserProgress& progress = tutor.progress;
  const char* refusal = nullptr;
  // The essential tests are checked first, so a student who lacks both them and a derivative is
  // told to get more data.
  if (!EssentialTestsDone(tutor)) {
    refusal = "You must really want to try to guess. Get more data instead.";
  } else if (!DerivativeRequirementMet(tutor)) {
    refusal = "More details are still needed for a logical identification.";
  }
  if (refusal != nullptr) {
    MessageBox(tutor, refusal);
    ++progress.PrematureGuesses;
    return;
  }

  if (tutor.unknown.AcceptedNameCount <= 0) {
    // No name could ever match: say so rather than call every name wrong.
    MessageBox(tutor, kNoAcceptedNamesText);
    // Neither PrematureGuesses nor WrongNames grows here, as the student is not at fault.
    return;
  }

  const std::string name = AskForTheName(tutor);
  const bool correct = IsAcceptedName(tutor, name);
  console.ClearWindow();

  if (correct) {
    Celebrate(tutor, 4, 18, 76, 21);
    // Celebrate leaves another window and a black background behind, so the naming window is set
    // up again.
    SetNamingWindow(console);
    console.ClearWindow();
    const int length = static_cast<int>(progress.StudentName.size());
    // The fixed words take 33 characters of the 65-column window; moving the start left by half
    // the name keeps the line centred. A name of 10 letters starts at column 12.
    console.MoveCursor(17 - length / 2, 2);
    console.WriteText("Congratulations " + progress.StudentName.str() + " this is correct.");
    console.EndLine();
  } else {
    ++progress.WrongNames;
    console.MoveCursor(10, 2);
    console.WriteText("Sorry this is not correct. Please keep trying.");
    console.EndLine();
  }
  PressAnyKey(tutor, 29, 5);
  console.SetBackColour(0);
  console.ClearWindow();
  if (tutor.run.MousePresent) {
    tutor.mouse.ShowMousePointer();
    tutor.mouse.PlaceMousePointer(320, 110);
  }

  if (!correct) return;
  AppendCompletionRecord(tutor);
  // The record is appended even when a quit has been requested; only the step to the next unknown
  // is left out.
  if (!tutor.run.QuitRequested) AdvanceToNextUnknown(tutor);
}

void Celebrate(Tutor& tutor, int x1, int y1, int x2, int y2) {
  Console& console = tutor.console;
  for (int n = 13; n >= 0; --n) {
    const int w = x2 - x1;
    const int h = y2 - (y1 - n);
    // Each step takes one row off the top and bottom. Called with rows 18 to 21, the first pass (n
    // = 13) spans rows 5 to 21, so h = 16 and steps = 8, and the last rectangle is row 13 alone.
    const int steps = std::min(w, h) / 2;
    for (int i = 0; i <= steps; ++i) {
      console.SetWindow(x1 + 2 * i, y1 - n + i, x2 - 2 * i, y2 - i);
      console.SetBackColour(n + i);
      console.ClearWindow();
      console.Pause(kCelebratePause_ms);
    }
    console.SetWindow(x1, y1 - n, x2, y2);
    console.SetBackColour(0);
    console.ClearWindow();
  }
  console.SetWindow(1, 5, 80, 17);
  console.ClearWindow();
}

}  // namespace vantolis
