#pragma once
// The printout of the data obtained so far about the unknown, on the text
// printer: a heading, each obtained result under its title between
// asterisks, the obtained derivatives, and a form feed.

#include "tutor/records/catalogue.h"
#include "tutor/records/run_state.h"
#include "tutor/records/settings.h"
#include "tutor/records/unknown_data.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

struct Screen;

// "Can not find printer." when the text printer is not ready; "No data about
// the unknown has yet been obtained to print." when there is nothing to print.
// A printer that goes off in the middle loses the rest without a word.
void PrintObtained(Screen& screen, const RunState& run, const Settings& settings,
                   const Catalogue& catalogue, const UnknownData& unknown,
                   const UserProgress& progress);

}  // namespace vantolis
