#pragma once
// The screens about the student rather than the unknown: the introduction of
// a new student, the given name, and the status lines naming the current
// unknown.

#include <string>

#include "tutor/records/run_state.h"
#include "tutor/records/settings.h"
#include "tutor/records/unknown_data.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

struct Screen;
class Console;

// While FirstTime is set: the introduction, then the student's given name
// into StudentName; FirstTime is cleared.
void IntroduceNewStudent(Screen& screen, UserProgress& progress);

// The given name, read in the window the caller has set and cleared (the
// introduction and the change of name both ask it so).
[[nodiscard]] std::string AskForGivenName(Screen& screen);

// Row 1: which unknown the student is working on; row 25: the key reminder.
void ShowUnknownStatus(Screen& screen, const RunState& run, const Settings& settings,
                       const UnknownData& unknown, const UserProgress& progress);

// The whole screen black, the window the whole screen.
void ClearWholeScreenBlack(Console& console);

}  // namespace vantolis
