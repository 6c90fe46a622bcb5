// Catalogue texts longer than the screen has room for: the menu line, the
// boxes and the status line stay inside the screen and never wrap.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace vantolis::session_test {
namespace {

std::string Long(char c, std::size_t n) {
  return std::string(n, c);
}

class LongTitles : public ::testing::Test {
 protected:
  LongTitles() {
    for (int k = 1; k <= 6; ++k)
      run.catalogue.menu_titles[static_cast<std::size_t>(k)] =
          Long(static_cast<char>('a' + k - 1), 20);
    for (int i = 1; i <= 99; ++i) run.catalogue.item_titles[i] = Long('i', 39) + "!";
    for (int c = 1; c <= 17; ++c) run.catalogue.class_titles[c] = Long('c', 39) + "!";
  }
  SessionRun run;
};

TEST_F(LongTitles, TheMenuLineIsCutAtColumn79) {
  run.WriteAll();
  run.presenter.Ret().Right().Right().Right();  // item 4: only its first 6 characters show
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  EXPECT_EQ(Cols(s, 3, 1, 80), "    " + Long('a', 20) + "   " + Long('b', 20) + "   " +
                                   Long('c', 20) + "   " + Long('d', 6) + " ");
  EXPECT_EQ(s.At(74, 3).attr, 0x4F);
  EXPECT_EQ(s.At(79, 3).attr, 0x4F);
  EXPECT_EQ(s.At(80, 3).attr, 0x70);
  EXPECT_EQ(Trimmed(s, 2), "");
  EXPECT_EQ(Trimmed(s, 4), "");
  EXPECT_EQ(Trimmed(s, 23), " Hint of menu record 4");
}

TEST_F(LongTitles, ItemsBeyondTheLineAreStillReachedByTheKeys) {
  run.WriteAll();
  run.presenter.Ret().Left().Left();  // item 5
  EXPECT_TRUE(run.Run().exhausted);
  EXPECT_EQ(Trimmed(run.FinalScreen(), 23), " Hint of menu record 5");
  EXPECT_EQ(run.tutor->run.MenuItem, 5);
}

TEST_F(LongTitles, ABoxTooWideForItsPlaceMovesLeftAndCutsItsSecondColumn) {
  run.WriteAll();
  run.presenter.Ret().Right().Ret();  // the class box, asked for at column 27
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  // 40 + 37 + 1 columns and a blank on each side: the whole width of the screen.
  EXPECT_EQ(Cols(s, 5, 1, 80), " " + Long('c', 39) + "! " + Long('c', 37) + " ");
  EXPECT_EQ(s.At(1, 5).attr, 0x70);
  EXPECT_EQ(s.At(80, 13).attr, 0x70);
  EXPECT_EQ(Trimmed(s, 14), "");
  EXPECT_EQ(Trimmed(s, 4), "");
}

TEST_F(LongTitles, AStatusLineTooLongIsCut) {
  run.unknowns[5].description = Long('d', 50);
  run.WriteAll();
  run.presenter.Ret();
  EXPECT_TRUE(run.Run().exhausted);
  const TextScreen& s = run.FinalScreen();
  // " You have unknown number 5, a " and 49 of the 50 characters: 79 columns.
  EXPECT_EQ(Cols(s, 1, 1, 80), " You have unknown number 5, a " + Long('d', 49) + " ");
  EXPECT_EQ(Trimmed(s, 2), "");
}

}  // namespace
}  // namespace vantolis::session_test
