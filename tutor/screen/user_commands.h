#pragma once
// Main-menu item 5: the commands that concern the student rather than the
// unknown: review the results obtained (with or without explanations),
// print them, change the given name, erase the record and start again.

#include <cstdint>
#include <vector>

#include "tutor/records/run_state.h"
#include "tutor/records/settings.h"
#include "tutor/records/unknown_data.h"
#include "tutor/records/user_progress.h"
#include "tutor/rules/progress_marks.h"
#include "tutor/rules/unknown_work.h"

namespace vantolis {

struct Screen;

enum class Explanations : std::uint8_t { kWithout, kWith };

// The obtained results on screen, a page at a time; with explanations the
// answer marks each explained result's help as seen (the caller applies them).
[[nodiscard]] ProgressMarks ReviewObtained(Screen& screen, const RunState& run,
                                           const UnknownWork& work, Explanations explanations);

// A new given name for StudentName (an empty input gives an empty name).
void ChangeStudentName(Screen& screen, const RunState& run, UserProgress& progress);

}  // namespace vantolis
