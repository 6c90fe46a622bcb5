/*
 * Reads the host's local time and draws random numbers from a Mersenne Twister seeded once from
 * two clocks.
 */
#include "host/system_clock.h"

#include <chrono>
#include <ctime>

namespace vantolis {

LocalTime SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // A std::tm counts years from 1900 and months from 0.
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

ClockSeededRandom::ClockSeededRandom()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count() ^
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockSeededRandom::Below(int n) {
  // The distribution needs a lower bound no higher than its upper one; Below(6) gives 0 to 5.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace vantolis
