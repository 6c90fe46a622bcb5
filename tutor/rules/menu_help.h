#pragma once
// F1's help: on the main menu line, after the first pass, the highlighted
// item's help from the catalogue; and what having seen it (there, or on an
// item in a box of data items) marks in the progress.

#include <string>

#include "tutor/records/catalogue.h"
#include "tutor/records/settings.h"
#include "tutor/rules/progress_marks.h"

namespace vantolis {

// The help of main-menu item 1..6. Item 5's is cut before the sentence about
// erasing the record when a student may not do so.
[[nodiscard]] std::string MainMenuHelpText(const Catalogue& catalogue, const Settings& settings,
                                           int item);

// The help of main-menu item 1..6 has been shown: it counts as used.
[[nodiscard]] ProgressMarks MainMenuHelpSeenMarks(int item);

// F1's help on a data item in a pull-down box has been shown: it counts as used.
[[nodiscard]] ProgressMarks ItemHelpSeenMarks(int item);

}  // namespace vantolis
