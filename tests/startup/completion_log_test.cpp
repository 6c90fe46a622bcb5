// unksdone.txt: the record's lines, appending, the date and a failed write.
#include "tutor/records/completion_log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/support/tutor_fixture.h"
#include "tutor/records/run_clock.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

// Splits the bytes at CR LF. The last line's CR LF starts no further empty line, and a rest
// without one fails the test and is left out of the result.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF";
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(CompletionLog, DateText) {
  EXPECT_EQ(DateText(LocalTime{1994, 9, 7}), "7 Sep 1994");
  EXPECT_EQ(DateText(LocalTime{2027, 1, 1}), "1 Jan 2027");
  EXPECT_EQ(DateText(LocalTime{2026, 12, 31}), "31 Dec 2026");
}

class CompletionLogTest : public TutorFixture {
 protected:
  void SetUp() override {
    TutorFixture::SetUp();
    UserProgress& p = tutor->progress;
    // Unknowns are two digits each, and the record takes the first pair: 07 is logged with its
    // accepted name, 12 is not.
    p.AssignedUnknowns = "0712";
    p.Obtained[3] = true;
    p.Precluded[5] = true;  // never logged
    p.PrecludedTried[60] = true;
    p.MenuHelpUsed[1] = true;
    p.UnsuitableDerivative[2] = true;
    p.PrematureGuesses = 2;
    p.WrongNames = 0;
    p.RunCount = 3;
    p.MinutesUsed = 40;
    tutor->unknown.AcceptedNameCount = 1;
    tutor->unknown.AcceptedName[1] = "ACETONE";
    clock.At(10, 0);
    StartRunClock(*tutor);  // RunCount 4 from here on
    // StartRunClock took 10:00 as the start of the run and raised the count; it goes back to 3,
    // the value the record is expected to show.
    tutor->progress.RunCount = 3;
  }
};

TEST_F(CompletionLogTest, TheFirstRecordMakesTheFileWithFourteenLines) {
  clock.At(10, 15);
  AppendCompletionRecord(*tutor);
  EXPECT_FALSE(tutor->run.QuitRequested);
  const std::vector<std::string> lines = CrLfLines(ReadFile("unksdone.txt"));
  // Flag tables become rows of 0 and 1 with flag 1 at the left: Obtained[3] is the third of 99
  // digits, PrecludedTried[60] the last of 60, UnsuitableDerivative[2] the second of 39.
  const std::vector<std::string> expected = {
      "07 ACETONE",
      "001" + std::string(96, '0'),
      std::string(99, '0'),
      std::string(59, '0') + "1",
      std::string(60, '0'),
      std::string(60, '0'),
      "000100000",
      std::string(39, '0'),
      "01" + std::string(37, '0'),
      "2",
      "0",
      "3",
      "55",  // 40 and the 15 minutes of this run
      "7 Sep 1994",
  };
  EXPECT_EQ(lines, expected);
  // The new total is kept in the progress too, not just written to the log.
  EXPECT_EQ(tutor->progress.MinutesUsed, 55);
}

TEST_F(CompletionLogTest, ASecondRecordIsAppendedAfterTheFirst) {
  clock.At(10, 15);
  AppendCompletionRecord(*tutor);
  const std::string first = ReadFile("unksdone.txt");
  tutor->progress.AssignedUnknowns = "12";
  tutor->unknown.AcceptedName[1] = "PHENOL";
  clock.now.day = 8;
  AppendCompletionRecord(*tutor);
  const std::string both = ReadFile("unksdone.txt");
  ASSERT_EQ(both.substr(0, first.size()), first);
  const std::vector<std::string> lines = CrLfLines(both);
  // Fourteen lines a record: the second begins at index 14 and ends with its date at index 27.
  ASSERT_EQ(lines.size(), 28U);
  EXPECT_EQ(lines[14], "12 PHENOL");
  EXPECT_EQ(lines[27], "8 Sep 1994");
}

TEST_F(CompletionLogTest, ALogThatCannotBeWrittenEndsTheRunWithNothingWritten) {
  tutor->settings.UserFileDir = "A:\\";
  presenter.Enter();
  AppendCompletionRecord(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_EQ(RowAtWait(0, 1).substr(0, 43), "problem with file unksdone.txt in drive A:\\");
  EXPECT_EQ(tutor->progress.MinutesUsed, 40);

  // A directory in the log's place cannot be appended to either.
  TearDown();
  SetUp();
  std::filesystem::create_directory(PathOf("unksdone.txt"));
  presenter.Enter();
  AppendCompletionRecord(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
}

TEST_F(CompletionLogTest, ARecordThatDoesNotFitIsTakenBackWhole) {
  const std::string earlier(100, 'r');
  WriteFile("unksdone.txt", earlier);
  // In a child whose files may not grow past 150 bytes the record (about 560)
  // is written in part; the part must not stay.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // Checks made in the child would not reach this process, so the outcome travels as the exit
  // status. Leaving by _exit also skips the fixture's clean-up, which belongs to the parent.
  if (child == 0) {
    // The default action of SIGXFSZ ends the process; with it ignored, the write past the limit
    // fails with EFBIG and the program can act on it.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{150, 150};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    presenter.Enter();
    AppendCompletionRecord(*tutor);
    ::_exit(tutor->run.QuitRequested ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Beside the 100 old bytes there was room for 50 of the record, and those must be gone again.
  EXPECT_EQ(ReadFile("unksdone.txt"), earlier);
}

TEST_F(CompletionLogTest, ClearingLeavesAnEmptyLog) {
  AppendCompletionRecord(*tutor);
  ASSERT_FALSE(ReadFile("unksdone.txt").empty());
  ClearCompletionLog(*tutor);
  EXPECT_FALSE(tutor->run.QuitRequested);
  // Clearing empties the log but does not remove it.
  EXPECT_TRUE(std::filesystem::exists(PathOf("unksdone.txt")));
  EXPECT_EQ(ReadFile("unksdone.txt"), "");

  tutor->settings.UserFileDir = "A:\\";
  presenter.Enter();
  ClearCompletionLog(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
}

}  // namespace
}  // namespace vantolis
