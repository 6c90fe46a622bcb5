#pragma once
// The rules of main-menu item 5, the commands that concern the student: which
// of them its box offers, whether there is data to review or print, and when
// the review with explanations points to the help about the unknown.

#include <cstdint>
#include <string>
#include <vector>

#include "tutor/records/settings.h"
#include "tutor/records/unknown_data.h"
#include "tutor/records/user_progress.h"
#include "tutor/rules/progress_marks.h"
#include "tutor/rules/unknown_work.h"

namespace vantolis {

// The catalogue menu records the box offers, ended by 0: 7, 8, 9 when a
// printer port is set, 10, and 11 when a student may erase the record.
[[nodiscard]] std::vector<std::uint8_t> UserCommandEntries(const Settings& settings);

// The unknown has data to show: an obtained item 1..60, or (unless a
// derivative is needed before naming) an obtained derivative of its list.
[[nodiscard]] bool HasDataToShow(const Settings& settings, const UnknownData& unknown,
                                 const UserProgress& progress);

// The review with explanations ends by pointing to F2 on the menu line once
// the student has obtained 4 x group - 2 items or more.
[[nodiscard]] bool ReviewPointsToUnknownHelp(const UnknownData& unknown,
                                             const UserProgress& progress);

// What the review with explanations shows under an obtained result: its help,
// or the refusal when the supervisor has switched help about results off;
// either way the result's help counts as used (the outcome's mark).
[[nodiscard]] RuleOutcome ReviewExplanation(const UnknownWork& work, int item);

}  // namespace vantolis
