#pragma once
// The run clock: RunCount and MinutesUsed of the current unknown grow with
// each run. The start of the run is taken once; every reading measures from it.

#include <cstdint>

#include "common/clock.h"
#include "tutor/records/user_progress.h"

namespace vantolis {

// RunCount + 1; the start hour and minute := now.
void StartRunClock(UserProgress& progress, RunClock& clock, const LocalTime& now);

// Adds the minutes from the start of the run to now to MinutesUsed (16-bit).
void AddElapsedMinutes(UserProgress& progress, RunClock& clock, const LocalTime& now);

// The minutes from start to stop: a stop hour below the start hour has passed
// midnight; a run that ends in the minute it began counts one minute.
[[nodiscard]] int ElapsedMinutes(int start_hour, int start_minute, int stop_hour, int stop_minute);

}  // namespace vantolis
