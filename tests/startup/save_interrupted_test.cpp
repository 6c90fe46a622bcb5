// A save killed at any moment leaves user.txt whole: the old file or the new
// one, never a torn or empty one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

#include "tests/support/tutor_fixture.h"
#include "tutor/records/progress_file.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

// Two records of different lengths, as saved (a save adds its one minute).
UserProgress Version(bool long_one) {
  UserProgress p;
  p.StudentName = long_one ? std::string(200, 'B') : "A";
  p.AssignedUnknowns = long_one ? "0102030405" : "01";
  for (int i = 1; i <= 99; i += long_one ? 1 : 7) p.Obtained[i] = true;
  p.RunCount = long_one ? 7 : 1;
  return p;
}

std::string Saved(bool long_one) {
  UserProgress p = Version(long_one);
  p.MinutesUsed = 1;
  return FormatProgress(p);
}

TEST_F(TutorFixture, KillingTheProcessWhileItSavesNeverTearsTheFile) {
  const std::string old_file = Saved(false), new_file = Saved(true);
  WriteFile("user.txt", old_file);
  std::mt19937 random_delays(12345);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  int saw_old = 0, saw_new = 0;
  const auto unfinished_saves = [&] {
    int unfinished = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      unfinished += entry.path().filename() != "user.txt";
    }
    return unfinished;
  };
  // At least 120 kills, and on until they have landed both after a finished
  // save and inside one (a loaded machine may need more rounds); every tenth
  // round gives the child time to finish saves.
  for (int round = 0; round < 120 || ((saw_new == 0 || unfinished_saves() == 0) && round < 600);
       ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the two versions in turn until it is killed; each save begins
      // and ends in the same minute, so it adds one.
      tutor->run_clock.StartHour = static_cast<std::int16_t>(clock.now.hour);
      tutor->run_clock.StartMinute = static_cast<std::int16_t>(clock.now.minute);
      for (bool long_one = true;; long_one = !long_one) {
        tutor->progress = Version(long_one);
        tutor->progress.MinutesUsed = 0;
        presenter.Key(' ');  // the goodbye box
        SaveProgressAndQuit(*tutor);
      }
    }
    ::usleep(static_cast<useconds_t>(round % 10 == 9 ? 100000 : delay_us(random_delays)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string now = ReadFile("user.txt");
    ASSERT_TRUE(now == old_file || now == new_file)
        << "round " << round << ": " << now.size() << " bytes";
    (now == old_file ? saw_old : saw_new)++;
  }
  // The kills landed both before and after completed saves, and inside
  // saves (such a kill leaves its unfinished temporary file behind, and the
  // next save removes it: they never pile up on a small disk).
  EXPECT_GT(saw_old, 0);
  EXPECT_GT(saw_new, 0);
  const int unfinished = unfinished_saves();
  RecordProperty("unfinished_saves", unfinished);
  EXPECT_EQ(unfinished, 1);
}

}  // namespace
}  // namespace vantolis
