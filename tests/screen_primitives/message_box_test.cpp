// MessageBox and PressAnyKey: the word wrap, the rows written, the prompt and
// what is left behind, with and without a mouse.
#include <gtest/gtest.h>

#include "tests/support/plain_paths.h"
#include "tests/support/tutor_fixture.h"
#include "tutor/screen/primitives.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

std::string Padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

const std::string kBlankRow(80, ' ');
const std::string kPromptRow = Padded(std::string(53, ' ') + "Press any key to continue.");

class MessageBoxTest : public TutorFixture {};

// The five rows of the message area while a box of `text` waits for a key,
// on a fresh screen.
std::vector<std::string> ShownRows(const std::string& text) {
  ScriptedPresenter presenter;
  testing_support::SettableClock clock;
  testing_support::NoRandom random;
  TutorHost host{presenter, clock, random, testing_support::PlainPaths(), "/nonexistent/"};
  Tutor tutor(host);
  presenter.Key('x');
  MessageBox(tutor.screen, tutor.run, text);
  std::vector<std::string> rows;
  for (int row = 17; row <= 21; ++row)
    rows.push_back(presenter.screens_at_waits().at(0).RowText(row));
  return rows;
}

TEST_F(MessageBoxTest, WrapsAtTheLastSpaceUpToPosition78) {
  const std::string x77(77, 'x');
  const std::string x78(78, 'x');
  const std::string words40 = std::string(40, 'a') + " ";  // 41 characters a word
  std::string six_lines;
  while (six_lines.size() + words40.size() <= 255) six_lines += words40;  // 6 words, 246
  six_lines += "tail12345";                                               // 255 in all

  struct Case {
    std::string name;
    std::string text;
    std::vector<std::string> rows;  // rows 17 to 21
  } cases[] = {
      {"empty", "", {Padded(" "), kBlankRow, kBlankRow, kBlankRow, kPromptRow}},
      {"77 characters, no cut",
       x77,
       {Padded(" " + x77), kBlankRow, kBlankRow, kBlankRow, kPromptRow}},
      {"78 without a space",
       x78,
       {Padded(" " + x78), Padded(" "), kBlankRow, kBlankRow, kPromptRow}},
      {"only a leading space",
       " " + std::string(80, 'y'),
       {Padded(" " + (" " + std::string(77, 'y'))), Padded(" yyy"), kBlankRow, kBlankRow,
        kPromptRow}},
      {"cut after the last space",
       std::string(70, 'a') + " bbbbbb cccccccccc",
       {Padded(" " + std::string(70, 'a') + " bbbbbb "), Padded(" cccccccccc"), kBlankRow,
        kBlankRow, kPromptRow}},
      {"space at position 78 stays on the line",
       std::string(77, 'a') + " bbb",
       {Padded(" " + std::string(77, 'a') + " "), Padded(" bbb"), kBlankRow, kBlankRow,
        kPromptRow}},
      // Six lines: the first two scroll out before the prompt is written.
      {"five or more lines scroll",
       six_lines,
       {Padded(" " + words40), Padded(" " + words40), Padded(" " + words40),
        Padded(" " + words40 + "tail12345"), kPromptRow}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownRows(c.text), c.rows);
  }
}

TEST_F(MessageBoxTest, ColoursAndWhatIsLeftBehind) {
  presenter.Key('x');
  MessageBox(tutor->screen, tutor->run, "Hello");
  const TextScreen& shown = presenter.screens_at_waits().at(0);
  EXPECT_EQ(shown.At(2, 17).attr, 0x1E);   // yellow on blue
  EXPECT_EQ(shown.At(80, 21).attr, 0x1E);  // the whole area is blue
  EXPECT_EQ(shown.At(54, 21).attr, 0x1C);  // the prompt in light red
  EXPECT_EQ(shown.At(1, 16).attr, 0x07);   // nothing outside the area

  const Console& console = tutor->screen.console;
  for (int row = 17; row <= 21; ++row) EXPECT_EQ(console.screen().RowText(row), kBlankRow);
  EXPECT_EQ(console.screen().At(1, 17).attr & 0x70, 0);  // blanked in black
  EXPECT_EQ(console.WindowTop(), 17);
  EXPECT_EQ(console.WindowBottom(), 21);
  EXPECT_EQ(console.TextColour(), 12);
  EXPECT_EQ(console.BackColour(), 0);
}

TEST_F(MessageBoxTest, TextsLongerThan255AreCut) {
  presenter.Key('x');
  MessageBox(tutor->screen, tutor->run, std::string(300, 'z'));
  // 78 + 78 + 78 + 21 = 255 characters on four lines.
  EXPECT_EQ(RowAtWait(0, 20), Padded(" " + std::string(21, 'z')));
}

TEST_F(MessageBoxTest, AnyKeyEndsTheWaitAndIsTaken) {
  presenter.Scan(59).Key('q');
  MessageBox(tutor->screen, tutor->run, "one");
  // F1 (0 and its scan code) ended the box; 'q' is still waiting.
  EXPECT_EQ(tutor->screen.console.ReadKeyCode(), 'q');
}

class MessageBoxWithMouse : public TutorFixture {
 protected:
  MessageBoxWithMouse() : TutorFixture(/*has_mouse=*/true) {}
  void SetUp() override {
    TutorFixture::SetUp();
    tutor->screen.mouse.DetectMouseDriver();
    tutor->screen.mouse.DetectMouse(tutor->run);
    ASSERT_TRUE(tutor->run.MousePresent);
    tutor->screen.mouse.ShowMousePointer();
  }
};

TEST_F(MessageBoxWithMouse, AHeldButtonDoesNotDismissTheBox) {
  presenter
      .MouseAt(100, 100, 1)  // still held from the screen before
      .MouseAt(100, 100, 0)
      .MouseAt(100, 100, 1)  // the press that ends the wait
      .MouseAt(100, 100, 0);
  MessageBox(tutor->screen, tutor->run, "Hello");
  EXPECT_EQ(presenter.steps_left(), 0U);
  // The prompt is written only once the held button is released.
  const auto& waits = presenter.screens_at_waits();
  EXPECT_EQ(waits.at(0).RowText(21), kBlankRow);
  // The text itself is on the screen while the button is held.
  bool text_shown = false;
  for (int row = 17; row <= 20; ++row) {
    text_shown = text_shown || waits.at(0).RowText(row).find("Hello") != std::string::npos;
  }
  EXPECT_TRUE(text_shown);
  EXPECT_EQ(waits.at(2).RowText(21),
            Padded(std::string(43, ' ') + "Press any key or button to continue."));
  EXPECT_TRUE(presenter.mouse_visible());  // shown again at the end
}

TEST_F(MessageBoxWithMouse, APointerHiddenBeforeStaysHidden) {
  tutor->screen.mouse.HideMousePointer();
  presenter.Key('x');
  MessageBox(tutor->screen, tutor->run, "Hello");
  EXPECT_FALSE(presenter.mouse_visible());
}

TEST_F(TutorFixture, PressAnyKeyWithoutMouseEndsInTheSameColumn) {
  tutor->screen.console.SetWindow(1, 17, 80, 21);
  presenter.Key(' ');
  PressAnyKey(tutor->screen, tutor->run, 44, 5);
  EXPECT_EQ(RowAtWait(0, 21).substr(53, 26), "Press any key to continue.");
  EXPECT_EQ(tutor->screen.console.TextColour(), 12);
}

}  // namespace
}  // namespace vantolis
