/*
 * Carries a request about a data item or the unknown to the rules, applies the resulting marks to
 * the progress and shows the answer. Tests, derivatives and result help share Show, while a
 * spectrum takes its own path because its picture replaces the text screen. DataItemRequests ties
 * these functions to the callbacks of a data box.
 */
#include "tutor/session/data_requests.h"

#include "common/item_numbers.h"
#include "tutor/rules/menu_help.h"
#include "tutor/rules/result_requests.h"
#include "tutor/screen/menu_line.h"
#include "tutor/screen/primitives.h"
#include "tutor/screen/spectrum_view.h"
#include "tutor/screen/student_screens.h"
#include "tutor/session/tutor.h"

namespace vantolis {

// The outcome's marks are set before its text is shown, as the rule decided.
void Show(Tutor& tutor, const RuleOutcome& outcome) {
  ApplyMarks(tutor.progress, outcome.marks);
  MessageBox(tutor.screen, tutor.run, outcome.text);
}

void RequestTest(Tutor& tutor, int item) {
  Show(tutor, AnswerTestRequest(tutor.work(), item));
}

void RequestSpectrum(Tutor& tutor, int item) {
  Screen& screen = tutor.screen;
  // The help text is composed before the picture opens, but the marks must wait until it closes,
  // since they depend on whether the help was shown.
  const bool help_shown = ShowSpectrum(screen, tutor.run, tutor.settings, tutor.unknown, item,
                                       SpectrumHelpText(tutor.work(), item));
  ApplyMarks(tutor.progress, SpectrumSeenMarks(tutor.work(), item, help_shown));
  // The text screen was lost to the picture: build it again.
  ShowUnknownStatus(screen, tutor.run, tutor.settings, tutor.unknown, tutor.progress);
  DrawMenuLine(screen, tutor.run, tutor.catalogue);
  HideCursor(screen);
  if (tutor.run.MousePresent) screen.mouse.ShowMousePointer();
}

void RequestDerivative(Tutor& tutor, int item) {
  Show(tutor, AnswerDerivativeRequest(tutor.work(), item));
}

void HelpAboutResult(Tutor& tutor, int item) {
  Show(tutor, AnswerResultHelp(tutor.work(), item));
}

void HelpAboutUnknown(Tutor& tutor, int kind) {
  const HelpAnswer answer = AnswerUnknownHelp(tutor.work(), kind);
  // The answer is already complete, so these marks cannot alter the messages shown next.
  ApplyMarks(tutor.progress, answer.marks);
  ShowMessages(tutor, answer.messages);
}

void ShowMessages(Tutor& tutor, const Messages& messages) {
  for (const std::string& text : messages) MessageBox(tutor.screen, tutor.run, text);
}

// The callbacks hold a reference to the tutor and must not outlive it.
DataItemActions DataItemRequests(Tutor& tutor) {
  return {
      .request =
          [&tutor](int item) {
            // Spectra are numbered among the result items, so they are tested for first: item 8
            // opens a picture, while item 61 passes both tests and is requested as a derivative.
            if (IsSpectrumItem(item)) {
              RequestSpectrum(tutor, item);
            } else if (IsResultItem(item)) {
              RequestTest(tutor, item);
            } else {
              RequestDerivative(tutor, item);
            }
          },
      .result_help = [&tutor](int item) { HelpAboutResult(tutor, item); },
      .item_help_shown =
          [&tutor](int item) { ApplyMarks(tutor.progress, ItemHelpSeenMarks(item)); },
  };
}

}  // namespace vantolis
