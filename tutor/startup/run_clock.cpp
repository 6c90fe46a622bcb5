#include "tutor/startup/run_clock.h"

#include "common/number_rule.h"
#include "tutor/tutor.h"

namespace vantolis {

void StartRunClock(Tutor& tutor) {
  UserProgress& p = tutor.progress;
  p.RunCount = Low16(p.RunCount + 1);
  const LocalTime now = tutor.host.clock.Now();
  tutor.run_clock.StartHour = static_cast<std::int16_t>(now.hour);
  tutor.run_clock.StartMinute = static_cast<std::int16_t>(now.minute);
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

void AddElapsedMinutes(Tutor& tutor) {
  RunClock& clock = tutor.run_clock;
  const LocalTime now = tutor.host.clock.Now();
  clock.StopHour = static_cast<std::int16_t>(now.hour);
  clock.StopMinute = static_cast<std::int16_t>(now.minute);
  UserProgress& p = tutor.progress;
  p.MinutesUsed = Low16(p.MinutesUsed + ElapsedMinutes(clock.StartHour, clock.StartMinute,
                                                       clock.StopHour, clock.StopMinute));
}

}  // namespace vantolis
