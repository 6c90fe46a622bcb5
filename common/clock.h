#pragma once
// The date and time of day, and the pseudo-random draws seeded from the clock.

#include <cstdint>

namespace vantolis {

struct LocalTime {
  int year = 1990;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int weekday = 1;  // 0 Sunday .. 6 Saturday
  int hour = 0;     // 0..23
  int minute = 0;   // 0..59
  int second = 0;   // 0..59
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time now.
  [[nodiscard]] virtual LocalTime Now() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from 0 to n - 1 (0 when n <= 0).
  [[nodiscard]] virtual int Below(int n) = 0;
};

}  // namespace vantolis
