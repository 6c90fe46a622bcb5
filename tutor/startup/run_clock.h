#pragma once
// The run clock: RunCount and MinutesUsed of the current unknown grow with
// each run. The start of the run is taken once; every reading measures from it.

#include <cstdint>

namespace vantolis {

struct Tutor;

// RunCount + 1; the start hour and minute := now.
void StartRunClock(Tutor& tutor);

// Adds the minutes since the start of the run to MinutesUsed (16-bit).
void AddElapsedMinutes(Tutor& tutor);

// The minutes from start to stop: a stop hour below the start hour has passed
// midnight; a run that ends in the minute it began counts one minute.
[[nodiscard]] int ElapsedMinutes(int start_hour, int start_minute, int stop_hour, int stop_minute);

}  // namespace vantolis
