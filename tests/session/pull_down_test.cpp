// The pull-down boxes of main-menu items 1 to 3, driven through the whole
// tutor: where they stand, how the highlight moves between entries and
// columns, what closes them, and the mouse.
#include <gtest/gtest.h>

#include "session_fixture.h"
#include "tutor/screen/menu_command.h"

namespace vantolis::session_test {
namespace {

constexpr std::uint8_t kHighlight = 0x4F;  // white on red
constexpr std::uint8_t kBox = 0x70;        // black on light grey

// The text of the highlighted entry in the box rows, "" when none.
std::string HighlightedEntry(const TextScreen& s) {
  for (int row = 5; row <= 14; ++row) {
    std::string text;
    for (int col = 1; col <= 80; ++col) {
      if (s.At(col, row).attr == kHighlight) text.push_back(static_cast<char>(s.At(col, row).ch));
    }
    if (!text.empty()) return text;
  }
  return "";
}

// The highlighted entries seen at the waits, repeats dropped.
std::vector<std::string> Trail(const SessionRun& run) {
  std::vector<std::string> trail;
  for (const TextScreen& s : run.Screens()) {
    const std::string e = HighlightedEntry(s);
    if (!e.empty() && (trail.empty() || trail.back() != e)) trail.push_back(e);
  }
  return trail;
}

bool BoxOpen(const TextScreen& s) {
  return s.At(4, 5).attr == kBox || s.At(14, 5).attr == kBox;
}

TEST(PullDown, TheDataBoxOfAGroup1UnknownHasTwoColumnsOfSix) {
  SessionRun run;
  run.WriteAll();
  run.presenter.Ret().Ret();  // the instructions, then open item 1
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  // Titles "Item 9", "Item 11", ...: w1 = 7, w2 = 7, so the box is columns 4
  // to 4 + 15 + 1 on rows 5 to 10.
  EXPECT_EQ(Cols(s, 5, 4, 20), " Item 9  Item 13 ");
  EXPECT_EQ(Cols(s, 6, 4, 20), " Item 11 Item 2  ");
  EXPECT_EQ(Cols(s, 10, 4, 20), " Item 7  Item 10 ");
  EXPECT_EQ(s.At(4, 5).attr, kBox);
  EXPECT_EQ(s.At(20, 10).attr, kBox);
  EXPECT_EQ(Background(s.At(21, 5).attr), 0);
  EXPECT_EQ(Background(s.At(4, 11).attr), 0);
  EXPECT_EQ(Trimmed(s, 11), "");
  EXPECT_EQ(HighlightedEntry(s), "Item 9");
  EXPECT_EQ(Trimmed(s, 23), " Hint of item 9");
}

TEST(PullDown, MovesInTheGroup1DataBox) {
  SessionRun run;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Ret();
  p.Right().Down().Down().Down().Down().Down();  // entry 7, then 8..12
  p.Down();                                      // past 12: entry 1
  p.Right().Up();                                // entry 7, then 6
  p.Up().Up().Up().Up().Up();                    // to entry 1
  p.Up();                                        // closes the box
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(Trail(run),
            (std::vector<std::string>{"Item 9", "Item 13", "Item 2", "Item 12", "Item 14", "Item 1",
                                      "Item 10", "Item 9", "Item 13", "Item 7", "Item 8", "Item 6",
                                      "Item 5", "Item 11", "Item 9"}));
  EXPECT_FALSE(BoxOpen(run.FinalScreen()));
  EXPECT_EQ(run.Beeps(), 0);
}

TEST(PullDown, ColumnMovesInTheGroup3DataBox) {
  SessionRun run;
  run.progress.AssignedUnknowns = "61";
  run.unknowns = {{61, UnknownSource{}}};
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Ret();
  // 9, 15, 11, 5, 6, 8, 3, 7 | 13, 2, 12, 14, 1, 10, 4
  for (int i = 0; i < 7; ++i) p.Down();  // entry 8: item 7
  p.Right();                             // the last entry: item 4
  p.Right();                             // entry 7: item 3
  p.Up().Up().Up().Up();                 // entry 3: item 11
  p.Left();                              // entry 11: item 12
  EXPECT_TRUE(run.Run().exhausted);
  const auto trail = Trail(run);
  ASSERT_GE(trail.size(), 4U);
  EXPECT_EQ(std::vector<std::string>(trail.end() - 7, trail.end()),
            (std::vector<std::string>{"Item 7", "Item 4", "Item 3", "Item 8", "Item 6", "Item 5",
                                      "Item 11"}));
  EXPECT_EQ(HighlightedEntry(run.FinalScreen()), "Item 12");
  // 15 entries: 8 rows.
  EXPECT_EQ(Cols(run.FinalScreen(), 12, 4, 12), " Item 7  ");
  EXPECT_EQ(Trimmed(run.FinalScreen(), 13), "");
}

TEST(PullDown, TheClassBoxHasSeventeenEntriesInNineRows) {
  SessionRun run;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Right().Ret();                 // item 2: the class box
  for (int i = 0; i < 8; ++i) p.Down();  // entry 9: class 11
  p.Left();                              // entry 17: class 16
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  // left = length of "Properties" + 7 = 17; titles "Class 17", "Class 2", ...
  EXPECT_EQ(Cols(s, 5, 17, 35), " Class 17 Class 9  ");
  EXPECT_EQ(Cols(s, 13, 17, 35), " Class 11          ");
  EXPECT_EQ(s.At(17, 13).attr, kBox);
  EXPECT_EQ(s.At(35, 13).attr, kBox);
  EXPECT_EQ(Background(s.At(36, 13).attr), 0);
  EXPECT_EQ(HighlightedEntry(s), "Class 16");
}

TEST(PullDown, ABoxOfThreeEntriesHasOneColumnAndStaysOpenAfterAResult) {
  SessionRun run;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Right().Ret();                               // item 2: the class box
  p.Down().Down().Down().Down().Down().Right().Ret();  // entry 6, then 15: class 3, tests 36, 52,
                                                       // 38
  p.Down();                                            // item 52
  p.Left().Right().PgDn();                             // nothing
  p.Ret().Ret();                                       // its result, dismissed
  p.PgUp();                                            // closes the box
  p.Ret().Down().Down().Down().Down().Down().Right().Ret();  // the same box again
  p.Down().Esc();                                            // Esc closes it
  EXPECT_TRUE(run.Run().exhausted);
  const auto& screens = run.Screens();
  // The box of three entries at column 17: one column, three rows.
  bool seen = false;
  for (const TextScreen& s : screens) {
    if (Cols(s, 5, 17, 26) == " Item 36  " && Cols(s, 7, 17, 26) == " Item 38  ") {
      seen = true;
      EXPECT_EQ(Background(s.At(26, 5).attr), 0);
      EXPECT_EQ(Trimmed(s, 8), "");
    }
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{"Result of item 52 for unknown 05"}));
  // While the result was shown the box stayed with item 52 highlighted.
  for (const TextScreen& s : screens) {
    if (BoxText(s) == "Result of item 52 for unknown 05") {
      EXPECT_EQ(HighlightedEntry(s), "Item 52");
    }
  }
  EXPECT_TRUE(run.tutor->progress.Obtained[52]);
  EXPECT_FALSE(BoxOpen(run.FinalScreen()));
  EXPECT_EQ(Trimmed(run.FinalScreen(), 5), "");
  EXPECT_EQ(run.Beeps(), 0);
}

TEST(PullDown, F1AndF2InTheClassBoxAndF1OnAnItem) {
  SessionRun run;
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Right().Ret();    // the class box: class 17 highlighted
  p.F1().Ret().F2().Ret();  // its help, and no result help for a class
  p.Ret();                  // class 17: tests 40, 53, 24, 26
  p.F1().Ret();             // help on item 40
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Messages(),
            (std::vector<std::string>{"Help on class 17.", "No help is available for this.",
                                      "Help on item 40."}));
  EXPECT_TRUE(run.tutor->progress.ItemHelpUsed[40]);
  EXPECT_FALSE(run.tutor->progress.Obtained[40]);
}

TEST(PullDown, ThePointerHighlightsRequestsAndCloses) {
  SessionRun run(/*mouse=*/true);
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Settle().Ret().Settle();             // the data box
  p.Hover(14, 6);                              // entry 8, item 2 (column 2 of the box)
  p.Hover(6, 7);                               // entry 3, item 5
  p.Click(6, 7).Settle().Ret().Settle();       // requests item 5; its result dismissed
  p.Click(30, 20, 2).Settle().Ret().Settle();  // a right click anywhere: F1 help of item 5
  p.Click(12, 6);                              // beside "Item 11": closes the box
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Messages(),
            (std::vector<std::string>{"Result of item 5 for unknown 05", "Help on item 5."}));
  const auto trail = Trail(run);
  ASSERT_GE(trail.size(), 3U);
  EXPECT_EQ(std::vector<std::string>(trail.begin(), trail.begin() + 3),
            (std::vector<std::string>{"Item 9", "Item 2", "Item 5"}));
  EXPECT_TRUE(run.tutor->progress.Obtained[5]);
  EXPECT_FALSE(BoxOpen(run.FinalScreen()));
}

TEST(PullDown, ClicksOnTheMenuLineCloseTheBoxButTheRightButtonGivesHelp) {
  SessionRun run(/*mouse=*/true);
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Settle().Ret().Settle();            // the data box
  p.Click(30, 3, 2).Settle().Ret().Settle();  // right button on row 3: help on item 9
  p.Click(30, 3);                             // left button on row 3: closes
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(run.Messages(), (std::vector<std::string>{"Help on item 9."}));
  EXPECT_FALSE(BoxOpen(run.FinalScreen()));
  // The left click closed the box: it did not choose the highlighted entry.
  for (const bool obtained : run.tutor->progress.Obtained) EXPECT_FALSE(obtained);
}

TEST(PullDown, AClickOnAClassPlacesThePointerOnTheFirstEntryOfItsItems) {
  SessionRun run(/*mouse=*/true);
  run.WriteAll();
  auto& p = run.presenter;
  p.Ret().Settle();
  p.Click(19, 3).Settle();  // item 2, by a click: the class box at column 17
  p.Click(19, 5);           // class 17
  EXPECT_TRUE(run.Run().exhausted);
  const auto& placed = run.presenter.placements;
  // The class box opened by a click: the pointer on its first entry (column
  // 18, row 5); so did the item box after the click on the class.
  ASSERT_GE(placed.size(), 2U);
  const std::pair<int, int> first_entry{8 * 17, 8 * 4};
  EXPECT_EQ(std::count(placed.begin(), placed.end(), first_entry), 2);
  EXPECT_EQ(Cols(run.FinalScreen(), 5, 17, 26), " Item 40  ");
}

}  // namespace
}  // namespace vantolis::session_test
