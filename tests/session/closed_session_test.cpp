// A session closed under the tutor (window closed, SIGTERM, SIGHUP): the work
// on an unknown is saved as the quit item saves it, without the goodbye; at
// any other moment nothing is written.
#include "tutor/session/closed_session.h"

#include <gtest/gtest.h>

#include "session_fixture.h"
#include "tests/support/plain_paths.h"

namespace vantolis::session_test {
namespace {

SessionOutcome RunClosing(SessionRun& run) {
  run.host = std::make_unique<TutorHost>(TutorHost{
      run.presenter, run.clock, run.random, testing_support::PlainPaths(), run.dir.string() + "/"});
  run.tutor = std::make_unique<Tutor>(*run.host);
  run.tutor->settings.ProgramDir = run.dir.string() + "/";
  return RunTutorSession(*run.tutor);
}

TEST(ClosedSession, OnTheMenuLineSavesTheProgressWithoutAGoodbye) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret();  // the instructions
  run.presenter.Right().CloseSession();
  const SessionOutcome outcome = RunClosing(run);
  EXPECT_TRUE(outcome.closed);
  EXPECT_FALSE(outcome.save_failed);
  EXPECT_EQ(outcome.exit_code, 0);
  const UserProgress saved = run.SavedProgress();
  EXPECT_EQ(saved.RunCount, 2);  // this run counted, as the quit item saves it
  EXPECT_EQ(saved.AssignedUnknowns.str(), "0535");
  for (const std::string& message : run.Messages()) {
    EXPECT_EQ(message.find("Goodbye"), std::string::npos) << message;
  }
}

TEST(ClosedSession, BetweenTwoUnknownsSavesTheNextOneWithAFreshRecord) {
  SessionRun run;
  run.ini.lines[22] = "FALSE";  // the name may be typed at once
  run.ini.lines[24] = "FALSE";
  run.progress.Obtained[9] = true;
  run.progress.WrongNames = 2;
  run.progress.RunCount = 3;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();                                                // the instructions
  p.Right().Right().Right().Ret().Text("ethanol").Ret();  // correct
  p.Ret();                                                // "Congratulations ..."
  p.CloseSession();                                       // at "More challenge awaits you"
  const SessionOutcome outcome = RunClosing(run);
  EXPECT_TRUE(outcome.closed);
  EXPECT_TRUE(run.SeenAnywhere("More challenge awaits you Anne."));
  EXPECT_EQ(run.ReadLines("unksdone.txt").size(), 14U);
  // Unknown 05 is logged and done; 35 is current, with nothing of 05's record.
  const UserProgress saved = run.SavedProgress();
  EXPECT_EQ(saved.AssignedUnknowns.str(), "35");
  EXPECT_EQ(saved.CompletedUnknowns.str(), "05");
  EXPECT_FALSE(saved.Obtained[9]);
  EXPECT_EQ(saved.WrongNames, 0);
  EXPECT_EQ(saved.RunCount, 1);
}

TEST(ClosedSession, BeforeTheWorkOnAnUnknownBeginsWritesNothing) {
  SessionRun run;
  run.progress.FirstTime = true;  // the introduction asks for a name
  run.progress.StudentName = "";
  run.WriteAll();
  const std::string before = run.ReadFile("user.txt");
  run.presenter.CloseSession();
  const SessionOutcome outcome = RunClosing(run);
  EXPECT_TRUE(outcome.closed);
  EXPECT_FALSE(outcome.save_failed);
  EXPECT_EQ(run.ReadFile("user.txt"), before);
}

TEST(ClosedSession, TheQuitItemIsAnOrderlyEndWithItsGoodbye) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret();         // the instructions
  run.presenter.Left().Ret();  // item 6, Quit
  run.presenter.Ret();         // the goodbye box
  const SessionOutcome outcome = RunClosing(run);
  EXPECT_FALSE(outcome.closed);
  EXPECT_EQ(outcome.exit_code, 0);
  ASSERT_FALSE(run.Messages().empty());
  EXPECT_EQ(run.Messages().back().rfind("Goodbye Anne.", 0), 0U) << run.Messages().back();
}

}  // namespace
}  // namespace vantolis::session_test
