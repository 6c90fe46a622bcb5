/*
 * Calls the setup program's screen routines one by one and checks where their text lands, in which
 * colours, and what they leave behind. What stays on the console is read from it after the call;
 * the end message, which waits for a key, is looked up with ShownAt in the screens kept at the
 * waits.
 */
#include "setup/screen_routines.h"

#include "tests/setup/setup_fixture.h"

namespace vantolis {
namespace {

using ScreenRoutinesTest = SetupTest;

TEST_F(ScreenRoutinesTest, NoticeIsCentredOnRowEightForTwoSecondsThenCleared) {
  console.SetBackColour(0);
  ShowNotice(run, "Checking drive");  // 14 characters: columns 33 to 48
  EXPECT_EQ(presenter.slept_ms(), 2000);
  // The window is two columns wider than the text: 16, from 33 to 48, with 32 columns free on
  // either side.
  EXPECT_EQ(console.WindowLeft(), 33);
  EXPECT_EQ(console.WindowRight(), 48);
  EXPECT_EQ(console.WindowTop(), 8);
  EXPECT_EQ(console.WindowBottom(), 8);
  // Text and colour are gone, but the window stays as the notice set it.
  EXPECT_EQ(Row(8), std::string(80, ' '));
  EXPECT_EQ(Background(console.screen().At(33, 8).attr), 0);
}

TEST_F(ScreenRoutinesTest, BannerStaysWhiteOnBlue) {
  ShowBanner(run, "Will modify Vantolis.ini");  // 24 characters: columns 28 to 53
  EXPECT_EQ(Row(5).substr(27, 26), " Will modify Vantolis.ini ");
  const Cell first = console.screen().At(28, 5);
  EXPECT_EQ(Background(first.attr), 1);
  EXPECT_EQ(Background(console.screen().At(53, 5).attr), 1);
  EXPECT_EQ(Background(console.screen().At(54, 5).attr), 0);
  EXPECT_EQ(Foreground(console.screen().At(29, 5).attr), 15);
  EXPECT_EQ(presenter.slept_ms(), 0);
}

TEST_F(ScreenRoutinesTest, EndMessageIsCentredOnScreenRowThirteenAndWaitsForAKey) {
  presenter.Scan(80);  // a key without a character is a key too
  ShowEndMessage(run, "Program now ends");
  // Column 40 - 16 / 2 = 32 of the window from row 4.
  EXPECT_TRUE(ShownAt("Program now ends", 32, 13));
  EXPECT_TRUE(ShownAt("                                (Press a key)", 1, 14));
  EXPECT_EQ(presenter.steps_left(), 0U);
}

TEST_F(ScreenRoutinesTest, TitleInYellowWithTheMakersNotice) {
  ShowSetupTitle(run);
  EXPECT_EQ(Row(1).substr(11, 60), "This setup program is for use with the VANTOLIS program v4.2");
  EXPECT_EQ(Row(2).substr(0, 25 + run.maker_notice.size()),
            std::string(25, ' ') + run.maker_notice);
  EXPECT_EQ(Foreground(console.screen().At(12, 1).attr), 14);
}

TEST_F(ScreenRoutinesTest, AKeyWithoutACharacterIsTakenWholeAndReadsAsNone) {
  presenter.Scan(81).Key('q');  // Page Down's scan code is the code of Q
  // If the scan code were left waiting, the next read would return 81 as if Q had been typed.
  EXPECT_EQ(ReadPlainKey(console), 0);
  EXPECT_EQ(ReadPlainKey(console), 'q');
}

}  // namespace
}  // namespace vantolis
