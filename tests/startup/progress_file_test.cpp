// user.txt: the reader's leniency, the writer's exact lines, the round trip
// through a run, the goodbye texts, a failed save and the lock.
#include "tutor/records/progress_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/support/plain_paths.h"
#include "tests/support/tutor_fixture.h"
#include "tutor/records/run_clock.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

// A progress record with something in every field.
UserProgress SampleProgress() {
  UserProgress p;
  p.StudentName = "Maria";
  p.FirstTime = false;
  p.AssignedUnknowns = "051230";
  p.CompletedUnknowns = "0102";
  // Flags are numbered from 1. Items 1 and 99 are the two ends of their line, where an offset
  // error in the reader or writer would show.
  for (int i : {1, 2, 15, 60, 99}) p.Obtained[i] = true;
  for (int i : {3, 98}) p.ItemHelpUsed[i] = true;
  p.Precluded[7] = true;
  p.PrecludedTried[60] = true;
  p.TooSpecificTried[1] = true;
  p.ResultHelpUsed[30] = true;
  p.UnknownHelpUsed[3] = true;
  p.MenuHelpUsed[6] = true;
  p.DerivativeTooEarly[39] = true;
  p.UnsuitableDerivative[1] = true;
  p.PrematureGuesses = 2;
  p.WrongNames = -3;
  p.RunCount = 4;
  p.MinutesUsed = 40;
  return p;
}

// Each call starts from a new record, so a field the text doesn't reach shows its default.
UserProgress Parsed(const std::string& bytes, ProgressParse expected = ProgressParse::kOk) {
  UserProgress p;
  EXPECT_EQ(ParseProgress(p, bytes), expected);
  return p;
}

TEST(ProgressFile, WritesSeventeenLinesExactly) {
  const std::string text = FormatProgress(SampleProgress());
  const std::string expected =
      "Maria\r\nFALSE\r\n051230\r\n0102\r\n"
      "11" +
      std::string(12, '0') + "1" + std::string(44, '0') + "1" + std::string(38, '0') + "1\r\n" +
      "001" + std::string(94, '0') + "10\r\n" + std::string(6, '0') + "1" + std::string(53, '0') +
      "\r\n" + std::string(59, '0') + "1\r\n" + "1" + std::string(59, '0') + "\r\n" +
      std::string(29, '0') + "1" + std::string(30, '0') + "\r\n" + "010000001\r\n" +
      std::string(38, '0') + "1\r\n" + "1" + std::string(38, '0') + "\r\n" +
      "2\r\n-3\r\n4\r\n40\r\n";
  EXPECT_EQ(text, expected);
}

TEST(ProgressFile, ReadsBackWhatItWrites) {
  const UserProgress p = Parsed(FormatProgress(SampleProgress()));
  // Comparing the texts covers what the file stores. A flag that the writer left out would be
  // absent from both sides, so a few fields are also checked directly.
  EXPECT_EQ(FormatProgress(p), FormatProgress(SampleProgress()));
  EXPECT_TRUE(p.Obtained[99]);
  EXPECT_TRUE(p.UnknownHelpUsed[3]);
  EXPECT_FALSE(p.UnknownHelpUsed[2]);
}

TEST(ProgressFile, TheReaderIsLenient) {
  // Lower-case "true" clears FirstTime; "TRUE" sets it.
  EXPECT_FALSE(Parsed("\r\ntrue\r\n").FirstTime);
  EXPECT_TRUE(Parsed("\r\nTRUE\r\n").FirstTime);

  // A 10-character line 5 sets at most items 1 to 10; only "1" sets.
  const UserProgress short_line = Parsed("\r\n\r\n\r\n\r\n1x11111112\r\n");
  // The ten characters are 1, x, seven more 1s and a 2: items 2 and 10 stay clear because their
  // characters are not "1", and item 11 because the line has ended.
  EXPECT_TRUE(short_line.Obtained[1]);
  EXPECT_FALSE(short_line.Obtained[2]);
  EXPECT_TRUE(short_line.Obtained[9]);
  EXPECT_FALSE(short_line.Obtained[10]);
  EXPECT_FALSE(short_line.Obtained[11]);

  // Line 11: the second and seventh characters set UnknownHelpUsed 3 and MenuHelpUsed 4.
  std::string eleven;
  for (int n = 1; n <= 10; ++n) eleven += "\r\n";
  const UserProgress help = Parsed(eleven + "010000100\r\n");
  EXPECT_TRUE(help.UnknownHelpUsed[3]);
  EXPECT_TRUE(help.MenuHelpUsed[4]);
  int set = 0;
  // Adding up both arrays shows that no third flag was set by a character read at the wrong place.
  for (bool f : help.UnknownHelpUsed) set += f;
  for (bool f : help.MenuHelpUsed) set += f;
  EXPECT_EQ(set, 2);

  // Three lines: a student who has not started.
  const UserProgress fresh = Parsed("\r\nTRUE\r\n0512\r\n");
  // Lines that are absent altogether are no fault: the counters become 0 and the parse still
  // returns kOk.
  EXPECT_TRUE(fresh.FirstTime);
  EXPECT_EQ(fresh.AssignedUnknowns, "0512");
  EXPECT_EQ(fresh.RunCount, 0);
  EXPECT_EQ(fresh.MinutesUsed, 0);

  // Names longer than 255 keep their first 255.
  EXPECT_EQ(Parsed(std::string(300, 'n') + "\r\n").StudentName.size(), 255U);
}

// The four counts are read as a stream of numbers, not by line number. After a number the rest of
// its line is dropped, so "1 2" gives 1 and the next count comes from the line below. Values wrap
// to 16 bits: 40000 becomes 40000 - 65536 = -25536. The 5 after Ctrl-Z is not read, which leaves
// the last two counts at 0.
TEST(ProgressFile, CountsSkipBlanksAndLineEndsAndIgnoreTheRestOfTheirLine) {
  std::string head;
  for (int n = 1; n <= 13; ++n) head += "\r\n";
  struct Case {
    std::string tail;
    std::vector<int> counts;  // PrematureGuesses, WrongNames, RunCount, MinutesUsed
  } cases[] = {
      {"1\r\n2\r\n3\r\n4\r\n", {1, 2, 3, 4}},
      {"  7 guesses\r\n\t-2\r\n\r\n\r\n5\r\n6", {7, -2, 5, 6}},  // empty lines passed over
      {"1 2\r\n3\r\n", {1, 3, 0, 0}},                            // the rest of a line is ignored
      {"9\r\n", {9, 0, 0, 0}},                                   // the file ends: 0
      {"", {0, 0, 0, 0}},
      {"+12\n13\n14\n15", {12, 13, 14, 15}},  // LF-only lines
      {"40000\r\n-40000\r\n\x1a"
       "5\r\n",
       {40000 - 65536, 65536 - 40000, 0, 0}},  // 16 bits; Ctrl-Z ends
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    const UserProgress p = Parsed(head + c.tail);
    EXPECT_EQ((std::vector<int>{p.PrematureGuesses, p.WrongNames, p.RunCount, p.MinutesUsed}),
              c.counts);
  }
  // A number must end at a blank, a line end or the file end: "7 guesses" is accepted above, but
  // "3x" is not. A sign without digits fails too, and 99999999999 is refused, not wrapped as 40000
  // is.
  for (const std::string bad :
       {"x\r\n", "1\r\n2\r\n3x\r\n", "99999999999\r\n", "-\r\n", "$10\r\n"}) {
    SCOPED_TRACE(bad);
    UserProgress p;
    EXPECT_EQ(ParseProgress(p, head + bad), ProgressParse::kBadNumber);
  }
}

TEST(ProgressFile, ResetClearsEveryFieldOfTheCurrentUnknown) {
  UserProgress p = SampleProgress();
  ResetUnknownProgress(p);
  // Only the name and the two lists survive. RunCount becomes 1 and not 0: StartRunClock counts a
  // run at its start, so the run under way would otherwise be missing from the new unknown's
  // count.
  UserProgress expected;
  expected.StudentName = "Maria";
  expected.AssignedUnknowns = "051230";
  expected.CompletedUnknowns = "0102";
  expected.RunCount = 1;
  EXPECT_EQ(FormatProgress(p), FormatProgress(expected));
}

TEST(ProgressFile, GoodbyeTexts) {
  UserProgress p;
  p.StudentName = "Maria";
  p.AssignedUnknowns = "0512";
  EXPECT_EQ(GoodbyeText(p), "Goodbye Maria. Come back soon to continue solving more unknowns.");
  // Any list longer than one character is "still something to do".
  p.AssignedUnknowns = "05";
  EXPECT_EQ(GoodbyeText(p), "Goodbye Maria. Come back soon to continue solving more unknowns.");
  p.AssignedUnknowns = "";
  EXPECT_EQ(GoodbyeText(p), "Goodbye Maria. ");
  p.StudentName = "";
  // The list is still empty from the step above, so this is the text for a record with neither a
  // name nor unknowns.
  p.FirstTime = true;
  EXPECT_EQ(GoodbyeText(p), "Goodbye. Restart this program for the next user.");
}

class ProgressRun : public TutorFixture {
 protected:
  void SetUp() override {
    // The base comes first, since it sets up the directory that WriteFile needs.
    TutorFixture::SetUp();
    WriteFile("user.txt", FormatProgress(SampleProgress()));
  }
};

TEST_F(ProgressRun, QuittingAtOnceWritesTheSameFileButForTheCounters) {
  const std::string before = ReadFile("user.txt");
  LoadProgress(*tutor);
  ASSERT_FALSE(tutor->run.QuitRequested);
  // The run lasts from 10:15 to 10:22, so 7 minutes are added to the 40 on file, giving 47, and
  // RunCount goes from 4 to 5.
  clock.At(10, 15);
  StartRunClock(*tutor);
  clock.At(10, 22);
  // Keys are queued before the call that waits for them; this one closes the goodbye box.
  presenter.Key(' ');
  SaveProgressAndQuit(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);

  UserProgress expected = SampleProgress();
  expected.RunCount = 5;
  expected.MinutesUsed = 47;
  EXPECT_EQ(ReadFile("user.txt"), FormatProgress(expected));
  EXPECT_NE(ReadFile("user.txt"), before);
  EXPECT_EQ(RowAtWait(0, 17).substr(0, 65),
            " Goodbye Maria. Come back soon to continue solving more unknowns.");
  // No temporary file is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(ProgressRun, AMissingFileIsReportedWithTheDirectory) {
  tutor->settings.UserFileDir = "A:\\";  // no drive A on this host
  presenter.Enter();
  LoadProgress(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_EQ(RowAtWait(0, 1).substr(0, 44), "File user.txt can not be found in drive A:\\ ");

  // A new tutor is needed, as QuitRequested is still set from the first half.
  TearDown();
  SetUp();
  std::filesystem::remove(PathOf("user.txt"));
  presenter.Enter();
  LoadProgress(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
}

TEST_F(ProgressRun, ADamagedCountEndsTheRunWithAClearMessage) {
  std::string bytes = ReadFile("user.txt");
  // The search runs from the end because MinutesUsed is the last line. A letter straight after the
  // 4 makes the number bad.
  bytes.replace(bytes.rfind("40"), 2, "4O");  // a letter O in MinutesUsed
  WriteFile("user.txt", bytes);
  presenter.Enter();
  LoadProgress(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_NE(ScreenAtWait(0).find("is damaged"), std::string::npos);
  EXPECT_EQ(ReadFile("user.txt"), bytes);
}

// Both runs live in one process, so the lock must also hold between two tutors there. A
// traditional POSIX fcntl record lock belongs to the whole process and would let the second one
// in.
TEST_F(ProgressRun, ASecondRunOnTheSameFileIsTurnedAway) {
  LoadProgress(*tutor);
  ASSERT_FALSE(tutor->run.QuitRequested);

  ScriptedPresenter other_presenter;
  TutorHost other_host{other_presenter, clock, random, testing_support::PlainPaths(),
                       dir.string() + "/"};
  Tutor other(other_host);
  other.settings.UserFileDir = dir.string() + "/";
  other_presenter.Enter();
  LoadProgress(other);
  EXPECT_TRUE(other.run.QuitRequested);
  std::string shown;
  for (int row = 1; row <= 3; ++row) shown += other_presenter.screens_at_waits().at(0).RowText(row);
  EXPECT_NE(shown.find("in use by another run"), std::string::npos);
  // The message is wider than the screen: it wraps at a blank, not mid-word.
  const auto trimmed = [&](int row) {
    // Screen rows are padded with blanks, which must go before the wrapped halves can be joined by
    // a single one.
    std::string text = other_presenter.screens_at_waits().at(0).RowText(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  };
  EXPECT_EQ(trimmed(1) + " " + trimmed(2),
            "File user.txt in drive " + dir.string() +
                "/ is in use by another run of Vantolis; finish that run first.");
  EXPECT_EQ(trimmed(3), "Program now ends; press Enter to continue.");

  // Once the first run has ended, the file is free again.
  tutor->progress_lock.Release();
  // A third tutor is used because the second has QuitRequested set already.
  Tutor third(other_host);
  third.settings.UserFileDir = dir.string() + "/";
  LoadProgress(third);
  EXPECT_FALSE(third.run.QuitRequested);
  EXPECT_EQ(third.progress.StudentName, "Maria");
}

TEST_F(ProgressRun, AFailedWriteLeavesTheOldFileWhole) {
  const std::string before = ReadFile("user.txt");
  LoadProgress(*tutor);
  // In a child whose files may not grow past 64 bytes, the save must fail.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The limit and the failed save stay in the child, whose memory is a copy. The parent therefore
  // learns the result from the exit status alone, and checks the shared directory itself.
  if (child == 0) {
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    presenter.Enter();
    SaveProgressAndQuit(*tutor);
    // A failed save must ask to quit, show its message and leave MinutesUsed at 40. _exit then
    // ends the child without running the fixture's cleanup, which would remove files the parent
    // still checks.
    const bool failed_in_order = tutor->run.QuitRequested &&
                                 presenter.screens_at_waits().back().RowText(1).rfind(
                                     "Unable to write user.txt file to disk.", 0) == 0 &&
                                 tutor->progress.MinutesUsed == 40;
    ::_exit(failed_in_order ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile("user.txt"), before);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);  // the temporary file is gone
}

// A floppy swapped under the run, or a new assignment renamed over the file:
// the path no longer names the file the run read and locked, so the run's
// save must not overwrite another student's progress.
TEST_F(ProgressRun, AUserFileReplacedDuringTheRunIsLeftAndTheRunIsKeptBesideIt) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "the file removed" : "another file renamed over it");
    TearDown();
    SetUp();
    // The load comes before the swap, so that the run holds the lock on the first file while the
    // path goes on to name another or none.
    LoadProgress(*tutor);
    ASSERT_FALSE(tutor->run.QuitRequested);
    const std::string assignment = "Paul\r\nTRUE\r\n123060\r\n";
    if (removed) {
      std::filesystem::remove(PathOf("user.txt"));
    } else {
      // Written under another name and renamed, so that user.txt becomes a different file.
      // Rewriting it in place could leave it the same file with new contents.
      WriteFile("new.txt", assignment);
      std::filesystem::rename(PathOf("new.txt"), PathOf("user.txt"));
    }
    // The clock fixes the name of the kept copy: hour 9, minute 41 and second 7 become 094107,
    // padded with zeros.
    clock.now = LocalTime{2026, 12, 25, 5, 9, 41, 7};
    presenter.Enter();
    // Saving beside the replaced file still counts as a successful save.
    EXPECT_TRUE(SaveProgressAndQuit(*tutor));
    EXPECT_TRUE(tutor->run.QuitRequested);
    if (removed) {
      EXPECT_FALSE(std::filesystem::exists(PathOf("user.txt")));
    } else {
      EXPECT_EQ(ReadFile("user.txt"), assignment);
    }
    const std::string kept = ReadFile("user-20261225-094107.txt");
    EXPECT_EQ(kept.substr(0, 7), "Maria\r\n");
    EXPECT_NE(WordsAtWait(0).find("was replaced during this run and is left as it is; this "
                                  "run's progress is saved in user-20261225-094107.txt."),
              std::string::npos)
        << WordsAtWait(0);
  }
}

TEST_F(ProgressRun, AFileOverTheReadersBoundIsRefusedAsDamagedAndNotRewritten) {
  // The first two lines are well formed, so it is the size that brings the refusal.
  const std::string huge = "Maria\r\nFALSE\r\n" + std::string(5'000'000, '0') + "\r\n";
  WriteFile("user.txt", huge);
  presenter.Enter();
  LoadProgress(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_NE(WordsAtWait(0).find("is damaged: it is larger than any progress file."),
            std::string::npos);
  // A refused load must not keep the lock, or the file would stay blocked for other runs.
  EXPECT_FALSE(tutor->progress_lock.Held());
  EXPECT_EQ(ReadFile("user.txt").size(), huge.size());
}

TEST_F(ProgressRun, AnUnmappedDriveCannotBeWritten) {
  LoadProgress(*tutor);
  // The drive changes only after a good load, so it is the write that fails and not the read.
  tutor->settings.UserFileDir = "B:\\";
  presenter.Enter();
  SaveProgressAndQuit(*tutor);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_EQ(RowAtWait(0, 1).substr(0, 38), "Unable to write user.txt file to disk.");
  EXPECT_EQ(presenter.screens_at_waits().size(), 1U);  // no goodbye box
}

}  // namespace
}  // namespace vantolis
