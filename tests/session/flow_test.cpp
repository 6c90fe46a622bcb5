// The flow between unknowns through the whole tutor: the introduction of a
// new student, the offer of advanced unknowns, erasing a record and the
// goodbye texts.
#include <gtest/gtest.h>

#include "common/text_writer.h"
#include "session_fixture.h"

namespace vantolis::session_test {
namespace {

TEST(Flow, ANewStudentIsIntroducedAndNamed) {
  for (const std::string typed : {"", "Mary-Jo"}) {
    SCOPED_TRACE(typed);
    SessionRun run;
    run.progress.FirstTime = true;
    run.progress.StudentName = "";
    run.WriteAll();
    // For the empty name the digit is the only character typed, so Enter is pressed on an empty
    // field and the tutor has to accept that.
    run.presenter.Text(typed + "1").Ret();  // a digit beeps and is left out
    run.presenter.Ret();                    // the instructions
    run.presenter.Left().Ret().Ret();       // quit
    // exhausted tells that the script ran out while the tutor still wanted a key. False therefore
    // means that the session came to its own end.
    EXPECT_FALSE(run.Run().exhausted);
    const TextScreen& intro = run.Screens().at(0);
    EXPECT_EQ(Trimmed(intro, 4),
              "      Since this is the first time that you have used this program here");
    EXPECT_EQ(Trimmed(intro, 15), "      at any time to assist you with your task.");
    EXPECT_EQ(Background(intro.At(5, 3).attr), 1);
    // Column 5 has the coloured background and column 76 does not, so the panel has to end before
    // column 76.
    EXPECT_EQ(Background(intro.At(76, 3).attr), 0);
    EXPECT_EQ(Trimmed(intro, 19), "                            What is your given name?");
    EXPECT_EQ(Trimmed(intro, 20), "                     (type your name and then press Enter)");
    EXPECT_EQ(Foreground(intro.At(22, 20).attr), 12);
    EXPECT_EQ(intro.cursor_shape, CursorShape::kBlock);
    const UserProgress saved = run.SavedProgress();
    EXPECT_EQ(saved.StudentName.str(), typed);
    // The flag is cleared in the saved record even when no name was given, so a nameless student
    // is not introduced again.
    EXPECT_FALSE(saved.FirstTime);
    EXPECT_EQ(run.Beeps(), 1);
  }
}

TEST(Flow, TheStatusLineWithoutTheUnknownsNumberAndWithAMouse) {
  SessionRun run(/*mouse=*/true);
  run.ini.lines[12] = "FALSE";
  run.WriteAll();
  run.presenter.Ret();
  // The script stops on purpose after the instructions, which leaves the main screen standing to
  // be examined.
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  EXPECT_EQ(Trimmed(s, 1), "                        You have a colourless liquid.");
  // The text begins at column 25, so column 24 shows that the coloured strip starts one blank
  // before it.
  EXPECT_EQ(Background(s.At(24, 1).attr), 3);
  EXPECT_EQ(Trimmed(s, 25),
            "     F1 or right button-general information    F2-help about this unknown");
  // Column 6 is the F of "F1" and column 9 the o of "or": the key name has its own colour and the
  // words after it are black.
  EXPECT_EQ(Foreground(s.At(6, 25).attr), 4);
  EXPECT_EQ(Foreground(s.At(9, 25).attr), 0);
}

class Offer : public ::testing::Test {
 protected:
  Offer() {
    run.progress.AssignedUnknowns = "";
    run.progress.CompletedUnknowns = "0535";
    for (const int u : {60, 62, 63, 64, 65, 66}) run.unknowns[u] = UnknownSource{};
  }
  SessionRun run;
};

TEST_F(Offer, UpToThreeCandidatesAreAllAssignedInOrder) {
  run.ini.lines[10] = "65";
  // Of 60 to 65 this takes away 60, 61 and 63 and leaves exactly 62, 64 and 65. Three or fewer
  // need no draw, which is why the list of random ranges stays empty.
  run.progress.CompletedUnknowns = "606163";
  run.WriteAll();
  auto& p = run.presenter;
  // Neither key answers the question; each beeps once and the offer waits on, so the y that
  // follows still counts.
  p.Text("x").Scan(72);  // other keys beep
  p.Text("y");
  p.Ret().Left().Ret().Ret();  // the instructions, then quit
  EXPECT_FALSE(run.Run().exhausted);
  const TextScreen& offer = run.Screens().at(0);
  EXPECT_EQ(Cols(offer, 10, 10, 61), "   All your assigned unknowns have been completed.  ");
  EXPECT_EQ(Trimmed(offer, 12), "            Do you want to continue with more? (answer y or n )");
  EXPECT_EQ(Background(offer.At(10, 9).attr), 1);
  EXPECT_EQ(Background(offer.At(70, 14).attr), 1);
  EXPECT_EQ(run.Beeps(), 2);
  EXPECT_TRUE(run.random.ranges.empty());
  EXPECT_TRUE(run.SeenOnRow(1, "You have unknown number 62"));
  EXPECT_EQ(run.SavedProgress().AssignedUnknowns.str(), "626465");
}

TEST_F(Offer, MoreThanThreeCandidatesAreDrawn) {
  run.ini.lines[10] = "70";
  // Draws count from 0 and a number once drawn leaves the list, so the ranges shrink from 11 to 10
  // to 9. The numbers are assigned in the order drawn, not sorted. The capital Y below is also
  // accepted as yes.
  run.random.draws = {0, 5, 2};
  run.WriteAll();
  run.presenter.Text("Y").Ret().Left().Ret().Ret();
  EXPECT_FALSE(run.Run().exhausted);
  // From 60..70: 60; then from 61..70 the sixth, 66; then from what is left the third, 63.
  EXPECT_EQ(run.random.ranges, (std::vector<int>{11, 10, 9}));
  EXPECT_EQ(run.SavedProgress().AssignedUnknowns.str(), "606663");
}

TEST_F(Offer, TheOfferedUnknownBeginsWithAFreshRecord) {
  // What a student who declined more unknowns after the last one left behind:
  // the finished unknown's record, with nothing assigned.
  run.ini.lines[10] = "60";
  // Each value differs from that of a fresh record, so any one carried over to unknown 60 shows up
  // in the checks below.
  run.progress.Obtained[9] = true;
  run.progress.Precluded[12] = true;
  run.progress.PrematureGuesses = 2;
  run.progress.WrongNames = 1;
  run.progress.RunCount = 4;
  run.progress.MinutesUsed = 50;
  run.WriteAll();
  run.presenter.Text("y").Ret().Left().Ret().Ret();  // more, the instructions, quit
  EXPECT_FALSE(run.Run().exhausted);
  const UserProgress saved = run.SavedProgress();
  EXPECT_EQ(saved.AssignedUnknowns.str(), "60");
  EXPECT_FALSE(saved.Obtained[9]);
  EXPECT_FALSE(saved.Precluded[12]);
  EXPECT_EQ(saved.PrematureGuesses, 0);
  EXPECT_EQ(saved.WrongNames, 0);
  // The old count of 4 is dropped and this run is counted as the first.
  EXPECT_EQ(saved.RunCount, 1);
  EXPECT_EQ(saved.MinutesUsed, 1);
}

TEST_F(Offer, NoAdvancedUnknownsLeft) {
  // An upper end of 59 lies below 60, where the advanced unknowns begin, so there are no
  // candidates at all.
  run.ini.lines[10] = "59";
  run.WriteAll();
  run.presenter.Text("y").Ret().Ret();
  EXPECT_FALSE(run.Run().exhausted);
  const TextScreen& s = run.Screens().at(1);
  EXPECT_EQ(Trimmed(s, 10), "              You have finished all the advanced unknowns.");
  EXPECT_EQ(Trimmed(s, 12), "              Excellent effort - most commendable.");
  EXPECT_TRUE(run.SeenOnRow(14, "Press any key to continue."));
  EXPECT_EQ(run.Messages().back(), "Goodbye Anne.");
  EXPECT_EQ(run.SavedProgress().AssignedUnknowns.str(), "");
  // No new unknown begins here, so the record is not reset and this run is added to the count it
  // had.
  EXPECT_EQ(run.SavedProgress().RunCount, 2);
}

TEST_F(Offer, DecliningSavesAndSaysGoodbye) {
  run.WriteAll();
  run.presenter.Text("n").Ret();
  EXPECT_FALSE(run.Run().exhausted);
  // Comparing the whole list shows that the goodbye is the only message, without the invitation to
  // come back.
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{"Goodbye Anne."}));
  EXPECT_TRUE(run.Exists("user.txt"));
  EXPECT_EQ(run.SavedProgress().CompletedUnknowns.str(), "0535");
  // The main menu was never shown.
  EXPECT_FALSE(run.SeenOnRow(3, "Properties"));
}

class Erase : public ::testing::Test {
 protected:
  Erase() {
    run.ini.lines[6] = "12";
    run.ini.lines[8] = "40";
    run.ini.lines[10] = "64";
    run.progress.CompletedUnknowns = "030761";
    run.progress.Obtained[9] = true;
    run.progress.WrongNames = 3;
  }
  // To item 5 and its fourth entry, New user, with no printer configured.
  void AskToErase() { run.presenter.Ret().Left().Left().Ret().Down().Down().Down().Ret(); }
  SessionRun run;
};

TEST_F(Erase, ThreeFreshUnknownsOneFromEachGroup) {
  // Positions counted from 0 in each group's list. The third gives 61 although it is among the
  // completed ones, because group 3 is drawn without regard to them.
  run.random.draws = {1, 10, 1};
  run.WriteAll();
  // The log needs some content first, or the check that it ends up empty would prove nothing.
  ASSERT_TRUE(AppendAndFlush((run.dir / "unksdone.txt").string(), "an old record\r\n").ok);
  AskToErase();
  run.presenter.Text("y").Ret();  // the goodbye
  EXPECT_FALSE(run.Run().exhausted);
  EXPECT_TRUE(
      run.SeenOnRow(18, "           Are you sure since all information which relates to you"));
  EXPECT_TRUE(run.SeenOnRow(19, "will be lost (press y to proceed and any other key for no)"));
  // Group 1 from 1..12 less 3 and 7 (10 numbers): the second, 2. Group 2 from
  // 30..40 (11): the eleventh, 40. Group 3 from 60..64, completed or not: 61.
  EXPECT_EQ(run.random.ranges, (std::vector<int>{10, 11, 5}));
  const auto lines = run.ReadLines("user.txt");
  ASSERT_EQ(lines.size(), 17U);
  // An empty name together with TRUE for the first time makes the next start introduce the program
  // and ask for a name.
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "TRUE");
  // The three drawn unknowns run together: 02, 40 and 61.
  EXPECT_EQ(lines[2], "024061");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], std::string(99, '0'));
  EXPECT_EQ(lines[14], "0");
  EXPECT_EQ(run.ReadFile("unksdone.txt"), "");
  EXPECT_EQ(run.Messages().back(), "Goodbye. Restart this program for the next user.");
}

TEST_F(Erase, AnyOtherKeyChangesNothing) {
  run.WriteAll();
  const std::string before = run.ReadFile("user.txt");
  AskToErase();
  run.presenter.Text("n");
  EXPECT_TRUE(run.Run().exhausted);
  // The question has to be wiped along with its background colour, which the next check looks at.
  for (int row = 17; row <= 21; ++row) EXPECT_EQ(Trimmed(run.FinalScreen(), row), "");
  EXPECT_EQ(Background(run.FinalScreen().At(1, 17).attr), 0);
  // The record in memory is checked as well as the file, since a reset in memory would be written
  // at the next save.
  EXPECT_EQ(run.tutor->progress.StudentName.str(), "Anne");
  EXPECT_EQ(run.tutor->progress.WrongNames, 3);
  EXPECT_EQ(run.ReadFile("user.txt"), before);
}

TEST_F(Erase, AGroupWithNothingLeftToDrawKeepsTheRecord) {
  // Group 1 is now only 1 and 2, and both are completed, so it has nothing to draw from.
  run.ini.lines[6] = "2";
  run.progress.CompletedUnknowns = "0102";
  run.WriteAll();
  const std::string before = run.ReadFile("user.txt");
  AskToErase();
  run.presenter.Text("y").Ret();
  // The Return answers the message and the script then runs out, which shows that the session goes
  // on instead of ending as it does after an erasure.
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Messages(),
            (std::vector<std::string>{"Your record has not been erased: there is no unknown left "
                                      "in group 1 to give you. Please tell your supervisor."}));
  // No group is drawn from, so the refusal comes before anything is changed.
  EXPECT_TRUE(run.random.ranges.empty());
  EXPECT_FALSE(run.tutor->run.QuitRequested);
  EXPECT_EQ(run.tutor->progress.StudentName.str(), "Anne");
  EXPECT_EQ(run.ReadFile("user.txt"), before);
}

// Without a name the space before it has to go too, so that the text reads "Goodbye." and not
// "Goodbye .".
TEST(Flow, GoodbyeTexts) {
  struct Case {
    std::string name, assigned, expected;
  } cases[] = {
      {"Anne", "0535", "Goodbye Anne. Come back soon to continue solving more unknowns."},
      {"", "0535", "Goodbye. Come back soon to continue solving more unknowns."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    SessionRun run;
    run.progress.StudentName = c.name;
    run.progress.AssignedUnknowns = c.assigned;
    run.WriteAll();
    // Left from the first menu wraps round to the last, Quit; the first Return after it chooses
    // the item and the second answers the goodbye box.
    run.presenter.Ret().Left().Ret().Ret();
    EXPECT_FALSE(run.Run().exhausted);
    EXPECT_EQ(run.Messages().back(), c.expected);
  }
}

}  // namespace
}  // namespace vantolis::session_test
