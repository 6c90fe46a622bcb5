// Naming the compound through the whole tutor: premature attempts, the
// comparison with the accepted names, the celebration, the completion record
// and the move to the next unknown.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace vantolis::session_test {
namespace {

// To item 4 from item 1 and open it.
void OpenNaming(SessionPresenter& p) {
  p.Right().Right().Right().Ret();
}

TEST(Naming, PrematureAttemptsAreRefusedAndCounted) {
  SessionRun run;
  run.progress.PrematureGuesses = 2;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  OpenNaming(p);
  p.Ret();                                   // refused: the essential tests 9 and 10 are missing
  p.Left().Left().Left().Ret().Ret().Ret();  // item 9
  p.Right().Down().Down().Down().Down().Down().Ret().Ret().Esc();  // item 10
  OpenNaming(p);
  p.Ret();                              // refused: no derivative yet
  p.Right().Right().Ret().Ret().Ret();  // quit
  EXPECT_FALSE(run.Run().exhausted);
  const auto m = run.Messages();
  ASSERT_GE(m.size(), 4U);
  EXPECT_EQ(m[0], "You must really want to try to guess. Get more data instead.");
  EXPECT_EQ(m[3], "More details are still needed for a logical identification.");
  EXPECT_EQ(run.SavedProgress().PrematureGuesses, 4);
  EXPECT_EQ(run.ReadLines("user.txt")[13], "4");
  // No naming window was shown.
  EXPECT_FALSE(run.SeenAnywhere("Type the name exactly"));
}

class NamingWithoutRules : public ::testing::Test {
 protected:
  NamingWithoutRules() {
    run.ini.lines[22] = "FALSE";
    run.ini.lines[24] = "FALSE";
  }
  SessionRun run;
};

TEST_F(NamingWithoutRules, WrongNamesAreCountedAndTheComparisonIsExact) {
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  for (const char* name : {"ETHANOL ", "Ethyl  alcohol", ""}) {
    OpenNaming(p);
    p.Text(name).Ret().Ret();  // the name, then the answer dismissed
    p.Left().Left().Left();
  }
  // "ethanol!" types "ethanol" (the "!" beeps) and is right.
  OpenNaming(p);
  p.Text("ethanol!").Ret().Ret();
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_TRUE(run.SeenOnRow(18, "Sorry this is not correct. Please keep trying."));
  EXPECT_EQ(run.ReadLines("unksdone.txt").at(10), "3");  // WrongNames
  EXPECT_EQ(run.Beeps(), 1);
}

TEST_F(NamingWithoutRules, TheNamingWindow) {
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  OpenNaming(p);
  p.Text("acetone");
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  EXPECT_EQ(Trimmed(s, 18),
            "        Type the name exactly as in the text book and then press Enter.");
  EXPECT_EQ(Cols(s, 19, 24, 55), "\xc9" + std::string(30, '\xcd') + "\xbb");
  EXPECT_EQ(Cols(s, 20, 24, 55),
            "\xba"
            "acetone" +
                std::string(23, ' ') + "\xba");
  EXPECT_EQ(Cols(s, 21, 24, 55), "\xc8" + std::string(30, '\xcd') + "\xbc");
  EXPECT_EQ(Background(s.At(8, 17).attr), 1);
  EXPECT_EQ(Background(s.At(72, 21).attr), 1);
  EXPECT_EQ(Background(s.At(73, 21).attr), 0);
  EXPECT_EQ(s.cursor_shape, CursorShape::kBlock);
}

TEST_F(NamingWithoutRules, ACorrectNameIsLoggedAndTheNextUnknownBegins) {
  run.progress.StudentName = "ANNE";
  run.progress.RunCount = 3;
  run.progress.MinutesUsed = 40;
  run.progress.Obtained[9] = true;
  run.progress.ItemHelpUsed[9] = true;
  run.WriteAll();
  run.clock.now.hour = 10;
  run.clock.now.minute = 15;
  auto& p = run.presenter;
  p.Ret();
  OpenNaming(p);
  p.Text("Ethyl Alcohol").Ret();  // the second accepted name, in mixed case
  p.Ret();                        // "Congratulations ..."
  p.Ret();                        // "More challenge awaits you ANNE."
  p.Left().Ret().Ret();           // quit
  EXPECT_FALSE(run.Run().exhausted);

  // The congratulation at column 17 - 4/2 = 15 of the naming window (screen 22).
  bool congratulated = false;
  for (const TextScreen& s : run.Screens()) {
    if (Cols(s, 18, 22, 58) == "Congratulations ANNE this is correct.") congratulated = true;
  }
  EXPECT_TRUE(congratulated);
  EXPECT_TRUE(run.SeenOnRow(18, "More challenge awaits you ANNE."));
  // The celebration: 14 passes, 77 pauses of 20 ms.
  EXPECT_GE(run.presenter.slept_ms(), 77 * 20);

  const auto log = run.ReadLines("unksdone.txt");
  ASSERT_EQ(log.size(), 14U);
  EXPECT_EQ(log[0], "05 ETHANOL");
  EXPECT_EQ(log[1], "0000000010" + std::string(89, '0'));
  EXPECT_EQ(log[11], "4");  // this run counts too
  EXPECT_EQ(log[13], "22 Dec 2026");

  // The next unknown: its status line, a fresh record, item 1.
  EXPECT_TRUE(run.SeenOnRow(1, "You have unknown number 35, a white solid."));
  const UserProgress saved = run.SavedProgress();
  EXPECT_EQ(saved.AssignedUnknowns.str(), "35");
  EXPECT_EQ(saved.CompletedUnknowns.str(), "05");
  EXPECT_FALSE(saved.Obtained[9]);
  EXPECT_FALSE(saved.ItemHelpUsed[9]);
  EXPECT_EQ(saved.RunCount, 1);
  EXPECT_EQ(run.Messages().back(),
            "Goodbye ANNE. Come back soon to continue solving more unknowns.");
}

TEST_F(NamingWithoutRules, AMissingNextUnknownSavesTheMovedListsWithAFreshRecord) {
  run.progress.Obtained[9] = true;
  run.progress.Precluded[12] = true;
  run.progress.WrongNames = 2;
  run.progress.RunCount = 3;
  run.progress.MinutesUsed = 40;
  run.unknowns.erase(35);
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  OpenNaming(p);
  p.Text("ethanol").Ret();  // correct
  p.Ret();                  // "Congratulations ..."
  p.Ret();                  // "More challenge awaits you Anne."
  p.Ret();                  // unk35.txt can not be found
  p.Ret();                  // the goodbye
  EXPECT_FALSE(run.Run().exhausted);
  EXPECT_TRUE(run.SeenAnywhere("unk35.txt can not be found"));
  EXPECT_EQ(run.ReadLines("unksdone.txt").size(), 14U);
  // The next start begins unknown 35 afresh: nothing of unknown 05 is
  // carried over to it.
  const UserProgress saved = run.SavedProgress();
  EXPECT_EQ(saved.AssignedUnknowns.str(), "35");
  EXPECT_EQ(saved.CompletedUnknowns.str(), "05");
  EXPECT_FALSE(saved.Obtained[9]);
  EXPECT_FALSE(saved.Precluded[12]);
  EXPECT_EQ(saved.WrongNames, 0);
  EXPECT_EQ(saved.RunCount, 1);
  EXPECT_EQ(saved.MinutesUsed, 1);
}

TEST_F(NamingWithoutRules, TheLastAssignedUnknownLeadsStraightToTheOffer) {
  run.progress.AssignedUnknowns = "05";
  run.ini.lines[10] = "59";  // no advanced unknowns
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  OpenNaming(p);
  p.Text("ethanol").Ret().Ret();
  p.Text("y").Ret();  // more? yes; none are left
  p.Ret();            // the goodbye
  EXPECT_FALSE(run.Run().exhausted);
  EXPECT_FALSE(run.SeenAnywhere("More challenge awaits you"));
  EXPECT_TRUE(run.SeenOnRow(10, "All your assigned unknowns have been completed."));
  EXPECT_TRUE(run.SeenOnRow(10, "You have finished all the advanced unknowns."));
  const UserProgress saved = run.SavedProgress();
  EXPECT_EQ(saved.AssignedUnknowns.str(), "");
  EXPECT_EQ(saved.CompletedUnknowns.str(), "05");
  EXPECT_EQ(run.Messages().back(), "Goodbye Anne.");
}

TEST_F(NamingWithoutRules, AnUnknownWithoutAcceptedNamesIsNeverCalledWrong) {
  run.unknowns[5].accepted_names = {};
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  OpenNaming(p);
  p.Ret();
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Messages(),
            (std::vector<std::string>{"This unknown can not be named: its data file holds no "
                                      "accepted names. Please tell your supervisor."}));
  EXPECT_EQ(run.tutor->progress.WrongNames, 0);
  EXPECT_FALSE(run.Exists("unksdone.txt"));
}

TEST_F(NamingWithoutRules, AFullFieldEndsTheInput) {
  run.unknowns[5].accepted_names = {std::string(30, 'A')};
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  OpenNaming(p);
  p.Text(std::string(30, 'a'));  // no Enter
  p.Ret();                       // the congratulation
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_TRUE(run.Exists("unksdone.txt"));
}

}  // namespace
}  // namespace vantolis::session_test
