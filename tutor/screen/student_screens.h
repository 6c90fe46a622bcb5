#pragma once
// The screens about the student rather than the unknown: the introduction of
// a new student, the given name, and the status lines naming the current
// unknown.

namespace vantolis {

struct Tutor;
class Console;

// While FirstTime is set: the introduction, then the student's given name.
void IntroduceNewStudent(Tutor& tutor);

// The given name, read in the window the caller has set and cleared (the
// introduction and the change of name both ask it so).
void AskForGivenName(Tutor& tutor);

// Row 1: which unknown the student is working on; row 25: the key reminder.
void ShowUnknownStatus(Tutor& tutor);

// The whole screen black, the window the whole screen.
void ClearWholeScreenBlack(Console& console);

}  // namespace vantolis
