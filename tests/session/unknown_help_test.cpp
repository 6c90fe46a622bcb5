// F2 on the main menu line: help about the unknown, by the highlighted item,
// within the supervisor's level and only after enough own work; lists shown
// whole or in parts.
#include "tutor/rules/unknown_help.h"

#include <gtest/gtest.h>

#include "session_fixture.h"
#include "tests/support/plain_paths.h"
#include "tutor/session/data_requests.h"

namespace vantolis::session_test {
namespace {

// The refusal for too few obtained results, whichever kind of help was asked for.
constexpr char kTryMore[] = "Try a bit more yourself before seeking help.";

// Calls the help directly on a tutor whose records are set in memory, without running the main
// sequence. The starting record is a group 1 unknown at help level 4, so only the number and
// choice of obtained items hold help back until a test changes the settings.
class UnknownHelp : public ::testing::Test {
 protected:
  UnknownHelp() {
    tutor.settings.TestsBeforeDerivatives = true;
    tutor.settings.DerivativesBeforeName = true;
    tutor.settings.MenuHelpLevel = 4;
    tutor.unknown.Group = 1;
    // Each title carries its item number, so an expected list shows which pair of the item list it
    // came from: "0910" gives Title 9 and Title 10.
    for (int i = 1; i <= 99; ++i) tutor.catalogue.ItemTitle[i] = "Title " + std::to_string(i);
    tutor.unknown.EssentialAll = "0910";
    tutor.unknown.EssentialOneOf = "";
    tutor.unknown.Derivatives = "6175";
    tutor.unknown.ClassText = "ketone";
    tutor.unknown.PossibleCount = 2;
    tutor.unknown.Possible[1] = "Acetone";
    tutor.unknown.Possible[2] = "Butanone";
  }

  // Marks are only added, never cleared, so the results build up over the steps of one test.
  void Obtain(std::initializer_list<int> items) {
    for (const int i : items) tutor.progress.Obtained[i] = true;
  }
  // The count is a total, not an increase: 3 and then 4 leaves items 20 to 23 obtained, four in
  // all. That none is essential holds for the list "0910" of the fixture; a test that sets its own
  // list may overlap with them.
  void ObtainCount(int n) {
    // Items 20 onwards, none of them essential or a spectrum.
    for (int i = 0; i < n; ++i) tutor.progress.Obtained[20 + i] = true;
  }

  // Asks for the help of `kind`, answering every box; each box as its rows
  // 17 to 21 (columns 2 to 79), trailing blank rows dropped.
  std::vector<std::vector<std::string>> Boxes(int kind) {
    // More Enters than the boxes of any one request in these tests, so the script does not run dry
    // in the middle of the help.
    for (int i = 0; i < 12; ++i) presenter.Enter();
    // The presenter keeps the screens of its whole life, so the boxes of this request are those
    // recorded from here on.
    const std::size_t before = presenter.screens_at_waits().size();
    HelpAboutUnknown(tutor, kind);
    std::vector<std::vector<std::string>> boxes;
    const auto& screens = presenter.screens_at_waits();
    for (std::size_t k = before; k < screens.size(); ++k) {
      // Columns 2 to 79 give 78 characters a row. Offsets 52 to 77 of the last one, columns 54 to
      // 79, belong to the prompt and are blanked, as they would otherwise keep row 21 from
      // counting as empty.
      std::vector<std::string> rows;
      for (int row = 17; row <= 21; ++row) rows.push_back(Cols(screens[k], row, 2, 79));
      // The prompt shares the last row.
      rows.back().replace(52, 26, std::string(26, ' '));
      // Rows are dropped from the bottom only, so index n of a box remains screen row 17 + n.
      while (!rows.empty() && rows.back().find_first_not_of(' ') == std::string::npos) {
        rows.pop_back();
      }
      boxes.push_back(rows);
    }
    return boxes;
  }
  // Joins the rows of each box with one blank after cutting their trailing blanks, so a wrapped
  // sentence compares as one string wherever it was broken. Each call asks for the help again.
  std::vector<std::string> Texts(int kind) {
    std::vector<std::string> texts;
    for (const auto& box : Boxes(kind)) {
      std::string t;
      for (const auto& row : box) {
        std::string r = row;
        while (!r.empty() && r.back() == ' ') r.pop_back();
        t += (t.empty() ? "" : " ") + r;
      }
      texts.push_back(t);
    }
    return texts;
  }

  // Two cells of 39 characters fill a box row of 78, which is why a row of a list is compared as
  // the sum of two cells.
  static std::string Cell(std::string_view title) {
    std::string c(title);
    c.resize(39, ' ');
    return c;
  }
  static std::string Pad(std::string text) {
    text.resize(78, ' ');
    return text;
  }

  // Members are constructed in the order of declaration: the host needs the presenter, clock and
  // random source, and the tutor needs the host.
  SessionPresenter presenter;
  FixedClock clock;
  QueuedRandom random;
  TutorHost host{presenter, clock, random, testing_support::PlainPaths(), "/nonexistent/"};
  Tutor tutor{host};
};

// Each step up in group asks for two more results: help with the name needs 8, 10 and 12 in groups
// 1, 2 and 3. Every row is tried exactly at its limit and then one below it, by taking the
// derivative away.
TEST_F(UnknownHelp, TriedEnoughCountsEveryObtainedItem) {
  struct Case {
    int group, kind, needed;
  } cases[] = {{1, 1, 4}, {1, 2, 4},  {1, 3, 6}, {1, 4, 8},  {2, 1, 6},
               {2, 3, 8}, {2, 4, 10}, {3, 2, 8}, {3, 3, 10}, {3, 4, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << ", kind " << c.kind);
    tutor.unknown.Group = static_cast<std::uint8_t>(c.group);
    // The marks of the row before would otherwise add to the count of this one.
    tutor.progress.Obtained.Clear();
    ObtainCount(c.needed - 2);
    Obtain({2, 75});  // a spectrum and a derivative count too
    EXPECT_TRUE(TriedEnough(tutor.work(), c.kind));
    tutor.progress.Obtained[75] = false;
    EXPECT_FALSE(TriedEnough(tutor.work(), c.kind));
  }
}

TEST_F(UnknownHelp, ItemsFiveAndSixHaveNoneAndTheLevelGatesTheRest) {
  // Twelve results are enough for every group and kind in the table of needed counts, so only the
  // level or the item can refuse.
  ObtainCount(12);
  EXPECT_EQ(Texts(5), (std::vector<std::string>{"No help is available."}));
  EXPECT_EQ(Texts(6), (std::vector<std::string>{"No help is available."}));
  struct Case {
    int level, group;
    bool given;
  } cases[] = {{2, 1, true}, {2, 2, false}, {1, 1, false}, {4, 3, true}, {3, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", group " << c.group);
    tutor.settings.MenuHelpLevel = static_cast<std::int8_t>(c.level);
    tutor.unknown.Group = static_cast<std::uint8_t>(c.group);
    const auto texts = Texts(1);
    ASSERT_FALSE(texts.empty());
    // In these rows help is given when the level is above the group: level 2 serves group 1 but
    // not group 2, and group 3 needs level 4.
    EXPECT_EQ(texts[0] == "This help option has been disabled by your supervisor.", !c.given);
  }
}

TEST_F(UnknownHelp, AGroup1UnknownNeedsFourSixAndEightResults) {
  ObtainCount(3);
  EXPECT_EQ(Texts(1), (std::vector<std::string>{kTryMore}));
  ObtainCount(4);
  const auto boxes = Boxes(2);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0][0],
            Pad("Considered essential for this unknown are results for all of the following:- "));
  EXPECT_EQ(boxes[0][1], Cell("Title 9") + Cell("Title 10"));
  // Help that was given is noted in the student's record under its kind; a refused request, as for
  // kind 3 below, leaves no mark.
  EXPECT_TRUE(tutor.progress.UnknownHelpUsed[2]);
  EXPECT_EQ(Texts(3), (std::vector<std::string>{kTryMore}));
  EXPECT_FALSE(tutor.progress.UnknownHelpUsed[3]);
  ObtainCount(6);
  EXPECT_NE(Texts(3), (std::vector<std::string>{kTryMore}));
  EXPECT_EQ(Texts(4), (std::vector<std::string>{kTryMore}));
  ObtainCount(8);
  EXPECT_NE(Texts(4), (std::vector<std::string>{kTryMore}));
}

TEST_F(UnknownHelp, TheEssentialTests) {
  ObtainCount(10);
  // With no essential tests the heading is still shown, with no cells under it.
  tutor.unknown.EssentialAll = "";
  auto boxes = Boxes(1);
  ASSERT_EQ(boxes.size(), 1U);  // the heading alone, and no second text
  EXPECT_EQ(boxes[0].size(), 1U);

  // Five cells of the one-piece list: 77 + 4 x 39 = 233, and 22 characters of the fifth.
  tutor.unknown.EssentialAll = "2122232425";
  tutor.unknown.EssentialOneOf = "3031";
  tutor.unknown.Group = 3;
  tutor.settings.MenuHelpLevel = 4;
  ObtainCount(12);
  boxes = Boxes(1);
  // One box for the tests that are all required, one for the choice of one, and one for the
  // spectra that may replace it.
  ASSERT_EQ(boxes.size(), 3U);
  EXPECT_EQ(boxes[0][1], Cell("Title 21") + Cell("Title 22"));
  EXPECT_EQ(boxes[0][2], Cell("Title 23") + Cell("Title 24"));
  // The fifth title has 8 characters and so fits in the 22 that remain for its cell; the rest of
  // the row is blank.
  EXPECT_EQ(boxes[0][3], Pad("Title 25"));
  EXPECT_EQ(boxes[1][0],
            Pad("Also to be done for this compound is one of the following:-              "));
  EXPECT_EQ(boxes[1][1], Cell("Title 30") + Cell("Title 31"));
  EXPECT_EQ(Texts(1).back(), "Three of the main types of spectra may replace this requirement.");
}

TEST_F(UnknownHelp, TheDerivatives) {
  tutor.unknown.Group = 3;
  // Ten results are just what group 3 needs for this kind, so the refusal comes from the missing
  // items 9 and 10 and not from the count.
  ObtainCount(10);
  EXPECT_EQ(Texts(3), (std::vector<std::string>{
                          "Essential tests or several spectra have to be completed before help "
                          "with derivatives is given."}));
  tutor.unknown.Group = 2;
  EXPECT_EQ(Texts(3), (std::vector<std::string>{"Essential tests have to be completed before "
                                                "help with derivatives is given."}));
  EXPECT_FALSE(tutor.progress.UnknownHelpUsed[3]);

  // The unknown is still in group 2 here; the essential tests were all that was lacking.
  Obtain({9, 10});
  const auto boxes = Boxes(3);
  ASSERT_EQ(boxes.size(), 3U);
  EXPECT_EQ(Texts(3)[0],
            "Details that have been obtained so far show that the unknown is a ketone.");
  EXPECT_EQ(boxes[1][0], Pad("At least one of these has to be completed to identity the unknown "
                             "properly:-  "));
  EXPECT_EQ(boxes[1][1], Cell("Title 61") + Cell("Title 75"));
  EXPECT_EQ(Texts(3)[2], "Looking at several spectra may be used to replace this requirement.");
  EXPECT_TRUE(tutor.progress.UnknownHelpUsed[3]);

  // The mark "#" stands for an empty list. The one message then replaces all three boxes, the
  // class of the unknown included.
  tutor.unknown.Derivatives = "#";
  EXPECT_EQ(Texts(3), (std::vector<std::string>{
                          "There are no derivatives considered essential for this unknown."}));
}

TEST_F(UnknownHelp, TheName) {
  // Eight results meet the count for group 1, but none of them is essential, so the answer is
  // about guessing.
  ObtainCount(8);
  EXPECT_EQ(Texts(4), (std::vector<std::string>{"You must really want to guess. Sufficient facts "
                                                "have not yet been obtained."}));
  EXPECT_FALSE(tutor.progress.UnknownHelpUsed[4]);
  Obtain({9, 10});
  EXPECT_EQ(Texts(4), (std::vector<std::string>{
                          "Results that have been obtained so far show that the unknown is a "
                          "ketone.",
                          "At least one derivative or several spectra are still needed."}));
  EXPECT_TRUE(tutor.progress.UnknownHelpUsed[4]);

  // With the essential tests and a derivative done, the possible compounds follow the class. A
  // count of 0 still shows their heading.
  Obtain({61});
  tutor.unknown.PossibleCount = 0;
  auto boxes = Boxes(4);
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(Texts(4)[0], "Results have shown that the unknown is a ketone.");
  EXPECT_EQ(boxes[1],
            (std::vector<std::string>{Pad("The following compounds are possibilities:-")}));

  // Five possible compounds: after three cells the text is 195 characters,
  // the fourth takes it past 200, so the fifth is shown alone.
  tutor.unknown.PossibleCount = 5;
  const char* names[] = {"Acetone", "Butanone", "Pentan-2-one", "Pentan-3-one", "Cyclohexanone"};
  // Possible is filled from index 1, the array of names from 0.
  for (int k = 1; k <= 5; ++k) tutor.unknown.Possible[k] = names[k - 1];
  boxes = Boxes(4);
  ASSERT_EQ(boxes.size(), 3U);
  EXPECT_EQ(boxes[1].size(), 3U);
  EXPECT_EQ(boxes[1][1], Cell("Acetone") + Cell("Butanone"));
  EXPECT_EQ(boxes[1][2], Cell("Pentan-2-one") + Cell("Pentan-3-one"));
  // The continuation box starts with the remaining cell; the heading is not repeated.
  EXPECT_EQ(boxes[2], (std::vector<std::string>{Pad("Cyclohexanone")}));
}

// A title is cut to 38 characters and the 39th is kept blank, so neighbouring cells never run
// together: a name of 39 loses its last character.
TEST_F(UnknownHelp, ACellKeepsItsBlankWhenTheNameIsTooLong) {
  EXPECT_EQ(ListCell("Acetone"), Cell("Acetone"));
  EXPECT_EQ(ListCell(std::string(38, 'a')), std::string(38, 'a') + " ");
  EXPECT_EQ(ListCell(std::string(39, 'b')), std::string(38, 'b') + " ");
  EXPECT_EQ(ListCell(std::string(60, 'c')), std::string(38, 'c') + " ");
  EXPECT_EQ(ListCell(""), std::string(39, ' '));
}

TEST(UnknownHelpSession, F2OnTheMenuLineAsksByTheHighlightedItem) {
  SessionRun run;
  run.WriteAll();
  auto& p = run.presenter;
  // Answers the first text screen; the presenter dismisses the welcome picture by itself.
  p.Ret();
  p.F2().Ret();                       // item 1, nothing obtained yet
  // Left from item 1 wraps round to item 6.
  p.Left().F2().Ret();                // item 6
  p.Left().Left().Left().F2().Ret();  // item 3
  p.Left().Left().Ret();              // the data box: obtain four items
  p.Ret().Ret().Down().Ret().Ret().Down().Ret().Ret().Down().Ret().Ret().Esc();
  p.F2().Ret();          // item 1: the essential tests
  p.Left().Ret().Ret();  // quit
  EXPECT_FALSE(run.Run().exhausted);
  const auto m = run.Messages();
  // The three refusals are messages 0 to 2 and the four obtained results 3 to 6, so the help given
  // at last is message 7. Stopping here keeps the indexes below within the list.
  ASSERT_GE(m.size(), 8U);
  EXPECT_EQ(m[0], kTryMore);
  EXPECT_EQ(m[1], "No help is available.");
  EXPECT_EQ(m[2], kTryMore);
  EXPECT_EQ(m[7].substr(0, 76),
            "Considered essential for this unknown are results for all of the following:-");
  const UserProgress saved = run.SavedProgress();
  // Help asked from item 1 is recorded under 2, the same mark that kind 2 sets.
  EXPECT_TRUE(saved.UnknownHelpUsed[2]);
  EXPECT_FALSE(saved.UnknownHelpUsed[3]);
  EXPECT_EQ(run.ReadLines("user.txt")[10], "100000000");
}

}  // namespace
}  // namespace vantolis::session_test
