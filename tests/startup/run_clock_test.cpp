// The minutes of a run and the run count.
#include "tutor/records/run_clock.h"

#include <gtest/gtest.h>

#include "tests/support/tutor_fixture.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

TEST(RunClock, CountsTheRealMinutesOfARun) {
  struct Case {
    int start_h, start_m, stop_h, stop_m, minutes;
  } cases[] = {
      {10, 15, 10, 15, 1},                          // ends in the minute it began
      {10, 50, 11, 10, 20},   {23, 50, 0, 10, 20},  // past midnight
      {10, 59, 11, 58, 59},                         // hours + minutes is 0, yet 59 minutes passed
      {10, 58, 12, 56, 118},  {0, 0, 23, 59, 1439},
      {10, 50, 10, 40, 1430},  // the next day, by the time of day
      {9, 0, 10, 0, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start_h) + ":" + std::to_string(c.start_m) + " to " +
                 std::to_string(c.stop_h) + ":" + std::to_string(c.stop_m));
    EXPECT_EQ(ElapsedMinutes(c.start_h, c.start_m, c.stop_h, c.stop_m), c.minutes);
  }
}

TEST_F(TutorFixture, EachReadingMeasuresFromTheStartOfTheRun) {
  tutor->progress.RunCount = 3;
  tutor->progress.MinutesUsed = 10;
  clock.At(10, 50);
  StartRunClock(*tutor);
  EXPECT_EQ(tutor->progress.RunCount, 4);
  clock.At(11, 10);
  AddElapsedMinutes(*tutor);
  EXPECT_EQ(tutor->progress.MinutesUsed, 30);
  EXPECT_EQ(tutor->run_clock.StopHour, 11);
  EXPECT_EQ(tutor->run_clock.StopMinute, 10);
  clock.At(11, 20);
  AddElapsedMinutes(*tutor);  // 30 since the start, not 10 since the last reading
  EXPECT_EQ(tutor->progress.MinutesUsed, 60);
}

TEST_F(TutorFixture, CountersKeepSixteenBits) {
  tutor->progress.RunCount = 32767;
  tutor->progress.MinutesUsed = 32767;
  clock.At(8, 0);
  StartRunClock(*tutor);
  EXPECT_EQ(tutor->progress.RunCount, -32768);
  clock.At(8, 2);
  AddElapsedMinutes(*tutor);
  EXPECT_EQ(tutor->progress.MinutesUsed, -32767);
}

}  // namespace
}  // namespace vantolis
