#pragma once
// F1 on the main menu line, after the first pass: the highlighted item's help
// from the catalogue, and what having seen it records in the progress.

#include <string>

#include "tutor/records/catalogue.h"
#include "tutor/records/settings.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

// The help of main-menu item 1..6. Item 5's is cut before the sentence about
// erasing the record when a student may not do so.
[[nodiscard]] std::string MainMenuHelpText(const Catalogue& catalogue, const Settings& settings,
                                           int item);

// The help of the item has been shown: it counts as used.
void RecordMainMenuHelpSeen(UserProgress& progress, int item);

}  // namespace vantolis
