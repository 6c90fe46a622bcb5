#include "tutor/records/run_clock.h"

#include "common/number_rule.h"

namespace vantolis {

void StartRunClock(UserProgress& progress, RunClock& clock, const LocalTime& now) {
  progress.RunCount = Low16(progress.RunCount + 1);
  clock.StartHour = static_cast<std::int16_t>(now.hour);
  clock.StartMinute = static_cast<std::int16_t>(now.minute);
}

int ElapsedMinutes(int start_hour, int start_minute, int stop_hour, int stop_minute) {
  constexpr int kMinutesPerDay = 24 * 60;
  // A stop before the start (by time of day) has passed midnight.
  int minutes = (60 * stop_hour + stop_minute) - (60 * start_hour + start_minute);
  if (minutes < 0) minutes += kMinutesPerDay;
  // A run that ends in the minute in which it began counts one minute. (The
  // real minutes are tested: hours plus minutes alone is also 0 for runs of
  // 59 or 118 minutes.)
  return minutes == 0 ? 1 : minutes;
}

void AddElapsedMinutes(UserProgress& p, RunClock& clock, const LocalTime& now) {
  clock.StopHour = static_cast<std::int16_t>(now.hour);
  clock.StopMinute = static_cast<std::int16_t>(now.minute);
  p.MinutesUsed = Low16(p.MinutesUsed + ElapsedMinutes(clock.StartHour, clock.StartMinute,
                                                       clock.StopHour, clock.StopMinute));
}

}  // namespace vantolis
