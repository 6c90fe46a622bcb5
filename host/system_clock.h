#pragma once
// The host's local time and a random generator seeded from the clock.

#include <random>

#include "common/clock.h"

namespace vantolis {

class SystemClock : public Clock {
 public:
  [[nodiscard]] LocalTime Now() override;
};

class ClockSeededRandom : public RandomSource {
 public:
  ClockSeededRandom();
  [[nodiscard]] int Below(int n) override;

 private:
  std::mt19937 engine_;
};

}  // namespace vantolis
