// The fifth main-menu item through the whole tutor: its box, the review of
// the obtained results page by page, with and without explanations, and the
// change of name.
#include <gtest/gtest.h>

#include "session_fixture.h"
#include "tutor/rules/student_commands.h"

namespace vantolis::session_test {
namespace {

// The tests compare this with the whole message list, so any change of wording in the tutor fails
// them.
constexpr char kNoData[] = "No data about the unknown has yet been obtained to review.";

// Item 5 opened from item 1.
void OpenOptions(SessionPresenter& p) {
  // Four steps right lead from item 1 to item 5 and Ret opens its box. The callers rely on the
  // highlight then being on the first entry, Review.
  p.Right().Right().Right().Right().Ret();
}

// The review pages: the screens waiting on the review's prompt (row 21).
std::vector<TextScreen> Pages(const SessionRun& run) {
  std::vector<TextScreen> pages;
  for (const TextScreen& s : run.Screens()) {
    // A message box can show the same prompt on row 21, but it covers only rows 17 to 21. The blue
    // background at row 5 is what tells a review page from it.
    if (s.RowText(21).find("Press any key to continue.") != std::string::npos &&
        Background(s.At(1, 5).attr) == 1) {
      pages.push_back(s);
    }
  }
  return pages;
}

TEST(Review, TheBoxOffersWhatTheSettingsAllow) {
  struct Case {
    std::string port, restart;
    std::vector<std::string> rows;
  } cases[] = {
      {"", "FALSE", {" Review           ", " Explained review ", " New name         "}},
      {"LPT1",
       "TRUE",
       {" Review           ", " Explained review ", " Print            ", " New name         ",
        " New user         "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port + " " + c.restart);
    SessionRun run;
    run.ini.lines[26] = c.port;
    run.ini.lines[31] = c.restart;
    run.WriteAll();
    run.presenter.Ret();
    OpenOptions(run.presenter);
    // The script stops with the box still open, so running out of input is the expected end and
    // the final screen shows the box.
    EXPECT_TRUE(run.Run().exhausted);
    // At column 3 + (10 + 3) + (5 + 3) + (11 + 3) + (8 + 3) = 49.
    const TextScreen& s = run.FinalScreen();
    // Columns 49 to 66 are 18 characters, the padded width of the expected strings, so the padding
    // of each entry is checked as well.
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      EXPECT_EQ(Cols(s, 5 + static_cast<int>(k), 49, 66), c.rows[k]);
    }
    // The row under the last entry must be blank, row 8 for three entries and row 10 for five. An
    // entry too many would show up here.
    EXPECT_EQ(Trimmed(s, 5 + static_cast<int>(c.rows.size())), "");
    EXPECT_EQ(Trimmed(s, 23), " Hint of menu record 7");
  }
}

TEST(Review, NothingObtainedYet) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret();
  OpenOptions(run.presenter);
  // The first Ret picks Review and the second closes the message, so no review page is drawn.
  run.presenter.Ret().Ret();
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{kNoData}));
}

TEST(Review, DerivativesAloneCountOnlyWhenNoneIsNeededBeforeNaming) {
  for (const bool needed : {true, false}) {
    SCOPED_TRACE(needed);
    SessionRun run;
    run.ini.lines[24] = needed ? "TRUE" : "FALSE";
    run.progress.Obtained[75] = true;
    run.WriteAll();
    run.presenter.Ret();
    OpenOptions(run.presenter);
    run.presenter.Ret().Ret();
    EXPECT_TRUE(run.Run().exhausted);
    if (needed) {
      EXPECT_EQ(run.Messages(), (std::vector<std::string>{kNoData}));
    } else {
      const auto pages = Pages(run);
      ASSERT_EQ(pages.size(), 1U);
      EXPECT_EQ(Trimmed(pages[0], 5), "  Item 75 Derivative");
      EXPECT_EQ(Trimmed(pages[0], 6), "Derivative 75 melts at 95 C");
    }
  }
}

// Without explanations an item takes three rows: title, result and a blank. Items 1, 4, 8, 9 and
// 10 start at rows 5, 8, 11, 14 and 17 and use up the fifteen lines, so 11 and 20 move to the
// second page at rows 5 and 8.
TEST(Review, ResultsArePagedAfterFifteenLines) {
  SessionRun run;
  for (const int i : {1, 4, 9, 10, 11, 20}) run.progress.Obtained[i] = true;
  run.progress.Obtained[8] = true;  // a spectrum
  run.WriteAll();
  run.presenter.Ret();
  OpenOptions(run.presenter);
  // One Ret picks Review and one leaves each of the two pages.
  run.presenter.Ret().Ret().Ret();
  EXPECT_TRUE(run.Run().exhausted);
  const auto pages = Pages(run);
  ASSERT_EQ(pages.size(), 2U);
  const TextScreen& first = pages[0];
  EXPECT_EQ(Trimmed(first, 5), "  Item 1");
  EXPECT_EQ(Foreground(first.At(3, 5).attr), 11);
  EXPECT_EQ(Trimmed(first, 6), "Result of item 1 for unknown 05");
  EXPECT_EQ(Foreground(first.At(1, 6).attr), 14);
  EXPECT_EQ(Trimmed(first, 7), "");
  EXPECT_EQ(Trimmed(first, 11), "  Item 8");
  // An obtained spectrum keeps its place in the list, with this sentence where a result would
  // stand.
  EXPECT_EQ(Trimmed(first, 12), "Display of this spectrum is not available here.");
  EXPECT_EQ(Trimmed(first, 17), "  Item 10");
  EXPECT_EQ(Trimmed(first, 19), "");
  EXPECT_EQ(Cols(first, 21, 54, 79), "Press any key to continue.");
  const TextScreen& second = pages[1];
  EXPECT_EQ(Trimmed(second, 5), "  Item 11");
  EXPECT_EQ(Trimmed(second, 8), "  Item 20");
  EXPECT_EQ(Trimmed(second, 11), "");
  // Back on the menu line, the review area black again.
  EXPECT_EQ(Trimmed(run.FinalScreen(), 10), "");
  EXPECT_EQ(Background(run.FinalScreen().At(1, 10).attr), 0);
  // The plain review must not count as use of the result help; only the explained one does.
  EXPECT_FALSE(run.tutor->progress.ResultHelpUsed[1]);
}

// The result fills all 80 columns. Row 7 must stay the blank separator and item 4 must start at
// row 8; a wrap at the full width would push it down to row 9.
TEST(Review, AResultAsWideAsTheScreenTakesOneLine) {
  SessionRun run;
  run.unknowns[5].results[1] = std::string(80, 'r');
  for (const int i : {1, 4}) run.progress.Obtained[i] = true;
  run.WriteAll();
  run.presenter.Ret();
  OpenOptions(run.presenter);
  run.presenter.Ret().Ret();
  EXPECT_TRUE(run.Run().exhausted);
  const auto pages = Pages(run);
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(Trimmed(pages[0], 6), std::string(80, 'r'));
  EXPECT_EQ(Trimmed(pages[0], 7), "");
  EXPECT_EQ(Trimmed(pages[0], 8), "  Item 4");
}

// An explanation makes each test four rows long. Items 9 to 12 start at rows 5, 9, 13 and 17;
// after three of them only twelve lines are used, after the fourth sixteen, so the page turns
// there and item 13 opens the next one.
TEST(Review, ExplanationsFollowTheHelpLevelAndAreRecorded) {
  for (const std::string level : {"4", "1"}) {
    SCOPED_TRACE(level);
    SessionRun run;
    run.ini.lines[16] = level;
    for (const int i : {9, 10, 11, 12, 13}) run.progress.Obtained[i] = true;
    run.progress.Obtained[61] = true;
    run.WriteAll();
    run.presenter.Ret();
    OpenOptions(run.presenter);
    // Down moves from Review to Explained review. The first Ret picks it and the other two leave
    // its pages.
    run.presenter.Down().Ret().Ret().Ret();
    EXPECT_TRUE(run.Run().exhausted);
    const auto pages = Pages(run);
    ASSERT_EQ(pages.size(), 2U);  // four tests with explanations fill a page
    EXPECT_EQ(Trimmed(pages[0], 7), level == "4" ? "Result help of item 9."
                                                 : "This help option has been disabled by your "
                                                   "supervisor.");
    EXPECT_EQ(Foreground(pages[0].At(1, 7).attr), 15);
    EXPECT_EQ(Trimmed(pages[0], 17), "  Item 12");
    const TextScreen& last = pages[1];
    EXPECT_EQ(Trimmed(last, 5), "  Item 13");
    EXPECT_EQ(Trimmed(last, 9), "  Item 61 Derivative");
    EXPECT_EQ(Trimmed(last, 10), "Derivative 61 melts at 120 C");
    EXPECT_EQ(Trimmed(last, 11), "  Formed since the unknown is a primary alcohol.");
    // Six items obtained, at least 2 for a group-1 unknown: the hint about F2.
    EXPECT_EQ(Trimmed(last, 14),
              "          More detailed help can be obtained by pressing F2 when at the");
    EXPECT_EQ(Trimmed(last, 15),
              "          main menu line with none of the secondary menu boxes open.");
    // The use of help is recorded at both levels, even where the page only said that the help is
    // disabled.
    for (const int i : {9, 10, 11, 12, 13}) EXPECT_TRUE(run.tutor->progress.ResultHelpUsed[i]);
  }
}

TEST(Review, PointsToTheHelpAboutTheUnknownFromFourItemsAGroupLessTwo) {
  // The limit is 4 * group - 2, which is 2, 6 and 10 items for groups 1 to 3. Each group is tried
  // just below its limit and exactly on it.
  const struct {
    int group;
    int obtained;
    bool points;
  } cases[] = {{1, 1, false}, {1, 2, true},  {2, 5, false},
               {2, 6, true},  {3, 9, false}, {3, 10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + ", " + std::to_string(c.obtained) + " items");
    UnknownData unknown;
    unknown.Group = static_cast<std::uint8_t>(c.group);
    // The loop sets items 20, 62, 22, 64 and so on. They are all different, so the number of flags
    // set equals the count in the case.
    UserProgress progress;
    // Results and derivatives alike count.
    for (int k = 0; k < c.obtained; ++k) progress.Obtained[k % 2 == 0 ? 20 + k : 61 + k] = true;
    EXPECT_EQ(ReviewPointsToUnknownHelp(unknown, progress), c.points);
  }
}

TEST(Review, ChangingTheName) {
  for (const std::string typed : {"Bob", ""}) {
    SCOPED_TRACE(typed);
    SessionRun run;
    run.WriteAll();
    run.presenter.Ret();
    OpenOptions(run.presenter);
    // Without a Print entry New name is the third one, two steps down. An empty name is accepted
    // like any other.
    run.presenter.Down().Down().Ret().Text(typed).Ret();
    run.presenter.Right().Ret().Ret();  // quit
    EXPECT_FALSE(run.Run().exhausted);
    EXPECT_TRUE(run.SeenOnRow(17, "         What is your given name?"));
    // This reads user.txt back, so it proves that the new name was saved and not just held in
    // memory.
    EXPECT_EQ(run.SavedProgress().StudentName.str(), typed);
    // With an empty name the space before it goes too, giving "Goodbye." and not "Goodbye .".
    EXPECT_EQ(run.Messages().back(), (typed.empty() ? std::string("Goodbye") : "Goodbye " + typed) +
                                         ". Come back soon to continue solving more unknowns.");
  }
}

}  // namespace
}  // namespace vantolis::session_test
