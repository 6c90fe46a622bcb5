/*
 * Carries a student's request for a result, a spectrum, a derivative or help to the rules, which
 * answer from tutor.work(), and shows that answer on the screen.
 */
#include "tutor/screen/data_requests.h"

#include "tutor/rules/result_requests.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/spectrum_view.h"
#include "tutor/screen/student_screens.h"
#include "tutor/screen/tutor.h"

namespace vantolis {

void RequestTest(Tutor& tutor, int item) {
  MessageBox(tutor, AnswerTestRequest(tutor.work(), item));
}

void RequestSpectrum(Tutor& tutor, int item) {
  const bool help_shown = ShowSpectrum(tutor, item, SpectrumHelpText(tutor.work(), item));
  // Recorded only after the picture, because ShowSpectrum's answer tells whether the help was
  // shown, and the marks depend on it.
  RecordSpectrumSeen(tutor.work(), item, help_shown);
  // The text screen was lost to the picture: build it again.
  ShowUnknownStatus(tutor);
  DrawMenuLine(tutor);
  HideCursor(tutor);
  if (tutor.run.MousePresent) tutor.mouse.ShowMousePointer();
}

void RequestDerivative(Tutor& tutor, int item) {
  MessageBox(tutor, AnswerDerivativeRequest(tutor.work(), item));
}

void HelpAboutResult(Tutor& tutor, int item) {
  MessageBox(tutor, AnswerResultHelp(tutor.work(), item));
}

void HelpAboutUnknown(Tutor& tutor, int kind) {
  ShowMessages(tutor, AnswerUnknownHelp(tutor.work(), kind));
}

void ShowMessages(Tutor& tutor, const Messages& messages) {
  // One box follows another in the order composed; an empty list shows nothing.
  for (const std::string& text : messages) MessageBox(tutor, text);
}

}  // namespace vantolis
