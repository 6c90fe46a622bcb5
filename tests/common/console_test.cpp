/*
 * Drives a Console through a scripted presenter and checks the resulting screen cells, cursor and
 * keys. Cursor positions are relative to the window, while Row and At take screen positions, so
 * the tests convert between the two.
 */
#include "common/console.h"

#include <gtest/gtest.h>

#include "host/scripted_presenter.h"

namespace vantolis {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  // Declared before the console, which is built from it.
  ScriptedPresenter presenter;
  Console console{presenter};
  std::string Row(int row) { return console.screen().RowText(row); }
};

TEST_F(ConsoleTest, WindowWrapsAndScrollsInsideItself) {
  console.SetTextMode(3);
  console.SetWindow(11, 3, 15, 4);  // 5 columns, 2 rows
  console.WriteText("abcdefghijklmno");
  // "abcde" scrolled out; "fghij" moved up; "klmno" wrapped and then the
  // cursor's wrap after column 15 scrolled once more.
  EXPECT_EQ(Row(3).substr(10, 5), "klmno");
  // Row text is indexed from 0, so window column 11 is index 10.
  EXPECT_EQ(Row(4).substr(10, 5), "     ");
  EXPECT_EQ(Row(2), std::string(80, ' '));
  EXPECT_EQ(Row(5), std::string(80, ' '));
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 2);
}

TEST_F(ConsoleTest, PositionsAreWindowRelativeAndOutsideMovesAreIgnored) {
  console.SetWindow(1, 17, 80, 21);
  console.MoveCursor(44, 5);
  EXPECT_EQ(console.CursorColumn(), 44);
  EXPECT_EQ(console.CursorRow(), 5);
  // Row 6 is below the five-row window and column 81 is right of it. The second move names row 1,
  // so a cursor still on row 5 shows that a bad move is dropped whole.
  console.MoveCursor(44, 6);
  console.MoveCursor(81, 1);
  EXPECT_EQ(console.CursorRow(), 5);
  console.WriteText("X");
  // Window row 5 is screen row 17 + 5 - 1 = 21.
  EXPECT_EQ(console.screen().At(44, 21).ch, 'X');
}

TEST_F(ConsoleTest, BackgroundKeepsLowThreeBitsAndClearUsesIt) {
  console.SetBackColour(9);
  console.SetTextColour(14);
  EXPECT_EQ(console.BackColour(), 1);
  console.SetWindow(1, 17, 80, 21);
  console.ClearWindow();
  // Background 1 in the high half and text colour 14 in the low half make 0x1E. Row 16, outside
  // the window, keeps 0x07.
  EXPECT_EQ(console.screen().At(1, 17).attr, 0x1E);
  EXPECT_EQ(console.screen().At(80, 21).attr, 0x1E);
  EXPECT_EQ(console.screen().At(1, 16).attr, 0x07);
  console.SetBackColour(15);
  EXPECT_EQ(console.BackColour(), 7);
}

TEST_F(ConsoleTest, DeleteLineAndClearToLineEnd) {
  console.SetWindow(1, 1, 10, 3);
  // The 27 characters fill two rows of ten and seven columns of the third, so nothing scrolls
  // before the delete.
  console.WriteText("111111111122222222223333333");
  console.MoveCursor(1, 1);
  console.DeleteLine();
  EXPECT_EQ(Row(1).substr(0, 10), "2222222222");
  EXPECT_EQ(Row(2).substr(0, 10), "3333333   ");
  EXPECT_EQ(Row(3).substr(0, 10), "          ");
  console.MoveCursor(4, 1);
  console.ClearToLineEnd();
  EXPECT_EQ(Row(1).substr(0, 12), "222         ");
}

TEST_F(ConsoleTest, ReadKeyCodeGivesZeroThenScanCode) {
  presenter.Scan(59).Key('a');
  EXPECT_EQ(console.ReadKeyCode(), 0);
  // The scan code still counts as a waiting key after its 0 was read.
  EXPECT_TRUE(console.KeyWaiting());
  EXPECT_EQ(console.ReadKeyCode(), 59);
  EXPECT_EQ(console.ReadKeyCode(), 'a');
  EXPECT_THROW(console.ReadKeyCode(), ScriptExhausted);
}

TEST_F(ConsoleTest, ReadLineEchoesHandlesBackspaceAndTakes126) {
  // The backspace takes back the X, and the scan code adds nothing to the line.
  presenter.Type("abX").Key(8).Type("c").Scan(72).Enter();
  EXPECT_EQ(console.ReadLine(), "abc");
  EXPECT_EQ(Row(1).substr(0, 4), "abc ");
  EXPECT_EQ(console.CursorRow(), 2);
  presenter.Type(std::string(130, 'z')).Enter();
  EXPECT_EQ(console.ReadLine().size(), 126U);
}

}  // namespace
}  // namespace vantolis
