// The main menu line driven through the whole tutor: moves, opening keys,
// keys of no meaning, F1 during and after the first pass, and the mouse.
#include <gtest/gtest.h>

#include "session_fixture.h"
#include "tutor/screen/menu_command.h"

namespace vantolis::session_test {
namespace {

// Columns of the six titles of the fixture catalogue on row 3.
struct Span {
  int first, last;
};
constexpr Span kItems[] = {{5, 14}, {18, 22}, {26, 36}, {40, 47}, {51, 57}, {61, 64}};
constexpr std::uint8_t kHighlight = 0x4F;  // white on red

// The highlighted main-menu item of a screen, 0 when none.
int Highlighted(const TextScreen& s) {
  for (int k = 0; k < 6; ++k) {
    if (s.At(kItems[k].first, 3).attr == kHighlight) return k + 1;
  }
  return 0;
}

// The highlighted item at every wait on the menu line, in order, repeats dropped.
std::vector<int> HighlightTrail(const SessionRun& run) {
  std::vector<int> trail;
  for (const TextScreen& s : run.Screens()) {
    const int k = Highlighted(s);
    if (k != 0 && (trail.empty() || trail.back() != k)) trail.push_back(k);
  }
  return trail;
}

TEST(MenuLine, IsDrawnWithItsTitlesAndTheHintOfTheHighlightedItem) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret();  // the instructions
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  EXPECT_EQ(Trimmed(s, 3), "    Properties   Tests   Derivatives   Identify   Options   Quit");
  EXPECT_EQ(Background(s.At(1, 3).attr), 7);
  EXPECT_EQ(Foreground(s.At(18, 3).attr), 0);
  EXPECT_EQ(Highlighted(s), 1);
  EXPECT_EQ(s.At(15, 3).attr, 0x70);  // the blanks after a highlighted title are grey again
  EXPECT_EQ(Trimmed(s, 23), " Hint of menu record 1");
  EXPECT_EQ(Background(s.At(80, 23).attr), 7);
  // The status line and the key reminder.
  EXPECT_EQ(Trimmed(s, 1), "               You have unknown number 5, a colourless liquid.");
  EXPECT_EQ(Trimmed(s, 25), "             F1-general information    F2-help about this unknown");
}

TEST(MenuLine, LeftAndRightWrapAround) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret().Left().Right().Right().Left().Left().Ret().Ret();  // item 6: quit
  const auto outcome = run.Run();
  EXPECT_FALSE(outcome.exhausted);
  EXPECT_EQ(HighlightTrail(run), (std::vector<int>{1, 6, 1, 2, 1, 6}));
  EXPECT_EQ(run.Messages().back(),
            "Goodbye Anne. Come back soon to continue solving more unknowns.");
  EXPECT_EQ(run.Beeps(), 0);
}

TEST(MenuLine, DownAndPageDownOpenTheItemUpEscAndPageUpDoNothing) {
  SessionRun run;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret();
  p.Up().Esc().PgUp();  // nothing on the menu line
  p.Down().Esc();       // opens the data box, Esc closes it
  p.PgDn().PgUp();      // opens it again, Page Up closes it
  EXPECT_TRUE(run.Run().exhausted);
  const auto& screens = run.Screens();
  // The menu line with nothing open: before and after Up, Esc and Page Up.
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Highlighted(screens.at(i)), 1);
    EXPECT_EQ(Trimmed(screens.at(i), 5), "");
  }
  EXPECT_EQ(Cols(screens.at(5), 5, 4, 12), " Item 9  ");  // the box after Down
  EXPECT_EQ(Trimmed(screens.at(6), 5), "");               // closed by Esc
  EXPECT_EQ(Cols(screens.at(7), 5, 4, 12), " Item 9  ");  // after Page Down
  EXPECT_EQ(Trimmed(run.FinalScreen(), 5), "");           // closed by Page Up
  EXPECT_EQ(run.Beeps(), 0);
}

TEST(MenuLine, KeysOutsideTheTableBeepAndChangeNothing) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret().Text("x").Scan(61);  // a letter, F3
  run.presenter.Scan(71);                  // Home
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Beeps(), 3);
  EXPECT_EQ(HighlightTrail(run), (std::vector<int>{1}));
  EXPECT_TRUE(run.tutor->run.FirstPass);  // no command has ended the first pass
}

TEST(MenuLine, F1InTheFirstPassShowsTheIntroductionsThenTheItemHelp) {
  SessionRun run;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().F1().Ret().Ret();                               // the two introductions
  p.F1().Ret();                                           // help on item 1
  p.Right().Right().Right().Right().Right().Ret().Ret();  // quit
  EXPECT_FALSE(run.Run().exhausted);
  const auto messages = run.Messages();
  ASSERT_GE(messages.size(), 4U);
  EXPECT_EQ(messages[0], run.catalogue.intro1);
  EXPECT_EQ(messages[1], run.catalogue.intro2);
  EXPECT_EQ(messages[2], "Help on menu record 1.");
  const UserProgress saved = run.SavedProgress();
  EXPECT_TRUE(saved.MenuHelpUsed[1]);
  EXPECT_FALSE(saved.MenuHelpUsed[2]);
}

TEST(MenuLine, AnArrowFirstEndsTheFirstPass) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret().Right().F1().Ret();
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{"Help on menu record 2."}));
}

TEST(MenuLine, HelpOnItem5IsCutWhenStudentsMayNotStartAgain) {
  const std::string help =
      "The options are a review of the results you have obtained, with or without explanations, "
      "a new name, and the New user command that erases your record.";
  ASSERT_GT(help.size(), 101U);
  for (const bool allow : {false, true}) {
    SCOPED_TRACE(allow);
    SessionRun run;
    run.ini.lines[31] = allow ? "TRUE" : "FALSE";
    run.catalogue.menu_help[5] = help;
    run.WriteAll();
    run.presenter.Ret().Right().Right().Right().Right().F1().Ret();
    EXPECT_TRUE(run.Run().exhausted);
    ASSERT_EQ(run.Messages().size(), 1U);
    const std::string expected = allow ? help : help.substr(0, 101) + ".";
    // The box breaks the text at blanks; compare without them.
    auto squeeze = [](std::string t) {
      std::erase(t, ' ');
      return t;
    };
    EXPECT_EQ(squeeze(run.Messages()[0]), squeeze(expected));
    EXPECT_TRUE(run.tutor->progress.MenuHelpUsed[5]);
  }
}

TEST(MenuLine, TheHighlightFollowsThePointerAlongTheLine) {
  SessionRun run(/*mouse=*/true);
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Settle();
  p.Hover(20, 3)
      .Hover(27, 3)
      .Hover(37, 3)  // Tests, Derivatives, the blank after it
      .Hover(62, 3)  // Quit
      .Hover(62, 4)
      .Hover(30, 10);  // off the line
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(HighlightTrail(run), (std::vector<int>{1, 2, 3, 6}));
  EXPECT_EQ(Highlighted(run.FinalScreen()), 6);
  EXPECT_EQ(run.tutor->run.MenuCommand, menu_command::kNothing);
}

TEST(MenuLine, ALeftClickOpensTheItemWithThePointerOnTheFirstEntry) {
  SessionRun run(/*mouse=*/true);
  run.WriteAll();
  run.presenter.Ret().Settle().Click(7, 3);
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(Cols(run.FinalScreen(), 5, 4, 12), " Item 9  ");
  // The pointer was placed on the first entry of the box (column 5, row 5).
  EXPECT_EQ(run.presenter.placements.back(), (std::pair{8 * 4, 8 * 4}));
}

TEST(MenuLine, ARightClickGivesTheHelpOnTheItemUnderThePointer) {
  SessionRun run(/*mouse=*/true);
  run.WriteAll();
  run.presenter.Ret().Settle().Click(27, 3, 2).Settle().Ret();
  EXPECT_TRUE(run.Run().exhausted);
  // The first command of the run was the click: it ends the first pass but
  // the help is asked for while it still holds.
  const auto messages = run.Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], run.catalogue.intro1);
}

}  // namespace
}  // namespace vantolis::session_test
