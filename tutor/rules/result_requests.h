#pragma once
// What a student gets for a data item chosen in a pull-down box: a result, a
// spectrum, a derivative, or a refusal recorded in the student's progress;
// and, with F2, help about the item's result. Each answers the text to show
// and the marks the request sets in the progress; none draws or changes it.

#include <string>

#include "common/item_numbers.h"
#include "tutor/rules/progress_marks.h"
#include "tutor/rules/unknown_work.h"

namespace vantolis {

// A test or physical property (an item below 61 that is not a spectrum):
// refused when precluded or when none of its more general prerequisites has
// been obtained; otherwise its result, which may preclude further items.
[[nodiscard]] RuleOutcome AnswerTestRequest(const UnknownWork& work, int item);

// A derivative (items 61 to 99): refused until the essential tests are done,
// and when it does not suit the unknown.
[[nodiscard]] RuleOutcome AnswerDerivativeRequest(const UnknownWork& work, int item);

// F2 on an item: why it is precluded or what must come first, or the help
// about its result when that is known and the supervisor allows it.
[[nodiscard]] RuleOutcome AnswerResultHelp(const UnknownWork& work, int item);

// The line F2 shows under a spectrum: its help, or the refusal when the
// supervisor has switched help about results off.
[[nodiscard]] std::string SpectrumHelpText(const UnknownWork& work, int item);

// A spectrum has been shown (whatever was obtained before): it is obtained,
// its help counts as used when it was shown and allowed, and its result may
// preclude further items.
[[nodiscard]] ProgressMarks SpectrumSeenMarks(const UnknownWork& work, int item, bool help_shown);

}  // namespace vantolis
