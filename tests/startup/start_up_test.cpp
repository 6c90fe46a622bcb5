// The stored-data steps of start-up, driven through the whole main sequence.
#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "tests/support/stored_files.h"
#include "tests/support/tutor_fixture.h"
#include "tutor/records/progress_file.h"
#include "tutor/session/main_sequence.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

// Gives each test a complete set of stored files in a fresh directory. A test removes or locks
// what it is about, queues the student's input on presenter, and only then calls RunMainSequence,
// which takes its input from that queue. The call returns 0 when the run ends by itself and throws
// ScriptExhausted when it waits for more input than was queued. Screens, run state and the bytes
// of user.txt are compared afterwards.
class StartUpTest : public TutorFixture {
 protected:
  explicit StartUpTest(bool has_mouse = false) : TutorFixture(has_mouse) {}

  void SetUp() override {
    // Must come first: it makes dir and the tutor, and the lines below write into dir.
    TutorFixture::SetUp();
    WriteFile("vantolis.ini", testing_support::IniFile(dir.string()));
    WriteFile("mainmenu.txt", testing_support::MainMenuFile());
    WriteFile("titles.txt", testing_support::TitlesFile());
    WriteFile("cclasses.txt", testing_support::ClassesFile());
    UserProgress p;
    p.StudentName = "Ana";
    // Two digits per unknown: 05, whose file is written below, then 30, which has none.
    p.AssignedUnknowns = "0530";
    p.RunCount = 2;
    p.MinutesUsed = 12;
    // Written by the tutor's own formatter, so a later save can be compared byte for byte.
    WriteFile("user.txt", FormatProgress(p));
    WriteFile("unk05.txt", testing_support::UnknownFile{}.Bytes());
  }

  // Rows are joined at full width, so a text broken at column 80 is still found. Waits count from
  // 0, and a wait that never happened throws.
  bool ScreenShows(std::size_t wait, const std::string& text) const {
    return ScreenAtWait(wait).find(text) != std::string::npos;
  }
};

TEST_F(StartUpTest, WithoutTheMenuFileAndTheProgressFileBothMessagesFollowInTurn) {
  std::filesystem::remove(PathOf("mainmenu.txt"));
  std::filesystem::remove(PathOf("user.txt"));
  // One Enter for each message: the missing menu file does not keep the progress file from being
  // looked for.
  presenter.Enter().Enter();
  EXPECT_EQ(RunMainSequence(*tutor), 0);
  EXPECT_TRUE(tutor->run.QuitRequested);
  const auto& waits = presenter.screens_at_waits();
  ASSERT_EQ(waits.size(), 2U);
  EXPECT_EQ(RowAtWait(0, 1).substr(0, 51), "File mainmenu.txt is not in the Vantolis directory ");
  EXPECT_EQ(RowAtWait(0, 2).substr(0, 42), "Program now ends; press Enter to continue.");
  EXPECT_TRUE(ScreenShows(1, "File user.txt can not be found in drive " + dir.string() + "/"));
  // Nothing left over means that each queued Enter was really waited for.
  EXPECT_EQ(presenter.steps_left(), 0U);
  EXPECT_FALSE(std::filesystem::exists(PathOf("user.txt")));
}

TEST_F(StartUpTest, ARunLoadsTheStoredDataAndWritesNothingBeforeTheMainLoop) {
  const std::string before = ReadFile("user.txt");
  presenter.Key(' ');  // dismisses the welcome screen
  // The run goes on into the main loop, which waits for the student; the
  // script ends there.
  EXPECT_THROW(RunMainSequence(*tutor), ScriptExhausted);
  EXPECT_FALSE(tutor->run.QuitRequested);
  EXPECT_EQ(tutor->catalogue.ItemTitle[99], "title 99");
  EXPECT_EQ(tutor->progress.StudentName, "Ana");
  // Only the count in memory goes from 2 to 3; user.txt still holds 2, as the last check shows.
  EXPECT_EQ(tutor->progress.RunCount, 3);  // this run counts
  EXPECT_EQ(tutor->unknown.AcceptedName[1], "ETHANOL");
  // Unknown 5 is not above 29, the last number of group 1 in IniFile.
  EXPECT_EQ(tutor->unknown.Group, 1);
  EXPECT_FALSE(tutor->run.MousePresent);
  EXPECT_EQ(ReadFile("user.txt"), before);
}

TEST_F(StartUpTest, QuittingAtOnceWritesTheSameFileButForTheRunAndItsMinute) {
  UserProgress p;
  ASSERT_EQ(ParseProgress(p, ReadFile("user.txt")), ProgressParse::kOk);
  p.RunCount = static_cast<std::int16_t>(p.RunCount + 1);
  // The fixture's clock stands still, yet a run counts at least one minute: 12 becomes 13.
  p.MinutesUsed = static_cast<std::int16_t>(p.MinutesUsed + 1);  // ended in the minute it began
  const std::string expected = FormatProgress(p);
  // The welcome screen, the first pass's instructions, item 6 (Quit), the goodbye.
  presenter.Key(' ').Enter().Scan(75).Enter().Enter();
  EXPECT_EQ(RunMainSequence(*tutor), 0);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_EQ(ReadFile("user.txt"), expected);
  EXPECT_EQ(presenter.steps_left(), 0U);
}

TEST_F(StartUpTest, ASecondTutorOnTheSameProgressFileIsTurnedAwayBeforeItsWelcome) {
  // Plays the other run. It has to stay in scope until RunMainSequence returns, or the lock could
  // be gone before the tutor tries for it.
  FileLock first_run;
  ASSERT_EQ(first_run.Acquire(PathOf("user.txt")), LockOutcome::kLocked);
  const std::string before = ReadFile("user.txt");
  presenter.Enter();
  EXPECT_EQ(RunMainSequence(*tutor), 0);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_TRUE(ScreenShows(0, "is in use by another run of Vantolis"));
  EXPECT_EQ(presenter.screens_at_waits().size(), 1U);  // no welcome screen
  EXPECT_EQ(ReadFile("user.txt"), before);
}

TEST_F(StartUpTest, AMissingUnknownEndsTheRunAndLeavesTheProgressFile) {
  std::filesystem::remove(PathOf("unk05.txt"));
  const std::string before = ReadFile("user.txt");
  // The key closes the welcome screen and Enter answers the missing-file message, which is why
  // that message is looked for at the last wait.
  presenter.Key(' ').Enter();
  EXPECT_EQ(RunMainSequence(*tutor), 0);
  EXPECT_TRUE(tutor->run.QuitRequested);
  EXPECT_TRUE(ScreenShows(presenter.screens_at_waits().size() - 1,
                          "File " + PathOf("unk05.txt") + " can not be found"));
  EXPECT_EQ(ReadFile("user.txt"), before);
}

class StartUpWithMouse : public StartUpTest {
 protected:
  StartUpWithMouse() : StartUpTest(/*has_mouse=*/true) {}
};

TEST_F(StartUpWithMouse, TheClickThatClosesTheWelcomeIsReleasedBeforeGoingOn) {
  // Button down, still down, then up. The release must be taken from the script before the main
  // loop runs out of input.
  presenter.MouseAt(100, 80, 1).MouseAt(100, 80, 1).MouseAt(100, 80, 0);
  EXPECT_THROW(RunMainSequence(*tutor), ScriptExhausted);  // in the main loop
  EXPECT_TRUE(tutor->run.MousePresent);
  EXPECT_FALSE(tutor->run.QuitRequested);
  // The welcome screen was closed by the press and the release waited for:
  // the unknown was loaded after it.
  EXPECT_EQ(tutor->unknown.AcceptedName[1], "ETHANOL");
  EXPECT_EQ(presenter.Mouse().buttons, 0);
}

}  // namespace
}  // namespace vantolis
