// InputField, ErrorBeep, KeyOrButton and the cursor shapes.
#include "tutor/screen/primitives.h"

#include <gtest/gtest.h>

#include "tests/support/plain_paths.h"
#include "tests/support/tutor_fixture.h"

namespace vantolis {
namespace {

using testing_support::TutorFixture;

// One complete beep as the presenter logs it: four tones, then a 0 that ends the sound. Comparing
// against the whole sequence also catches a beep that is left sounding.
const std::vector<int> kBeep = {400, 200, 400, 100, 0};

// Turns a log of tones into a number of beeps. The log has to be whole copies of kBeep laid end to
// end, so 10 tones in the right order give 2, while a stray or missing tone fails the size check.
// The EXPECTs don't stop the function, so it still returns the rounded-down count after a failure.
int Beeps(const std::vector<int>& tones) {
  EXPECT_EQ(tones.size() % kBeep.size(), 0U);
  for (std::size_t i = 0; i < tones.size(); ++i) EXPECT_EQ(tones[i], kBeep[i % kBeep.size()]);
  return static_cast<int>(tones.size() / kBeep.size());
}

TEST_F(TutorFixture, ErrorBeepPlaysFourTonesThenSilence) {
  ErrorBeep(tutor->screen);
  EXPECT_EQ(presenter.tones(), kBeep);
  EXPECT_EQ(presenter.slept_ms(), 40 + 50 + 40 + 50);
}

TEST_F(TutorFixture, InputFieldDrawsItsFrameAroundTheInputArea) {
  presenter.Enter();
  EXPECT_EQ(InputField(tutor->screen, 11, 5, 21, LettersOnly::kYes), "");
  const TextScreen& s = tutor->screen.console.screen();
  const std::string top = s.RowText(4), middle = s.RowText(5), bottom = s.RowText(6);
  // The field starts at column 11 and substr counts from 0, so index 9 is column 10, the left edge
  // of the frame. The 23 characters are the 21 of the input area plus one frame character at each
  // side.
  EXPECT_EQ(top.substr(9, 23), "\xC9" + std::string(21, '\xCD') + "\xBB");
  EXPECT_EQ(middle.substr(9, 23), "\xBA" + std::string(21, ' ') + "\xBA");
  EXPECT_EQ(bottom.substr(9, 23), "\xC8" + std::string(21, '\xCD') + "\xBC");
  EXPECT_EQ(top.substr(0, 9), std::string(9, ' '));
  // The frame ends at index 9 + 23 = 32, and the other 48 of the 80 columns must stay blank.
  EXPECT_EQ(top.substr(32), std::string(48, ' '));
  EXPECT_EQ(presenter.tones().size(), 0U);
}

TEST_F(TutorFixture, InputFieldAcceptsItsCharactersAndBeepsAtTheRest) {
  struct Case {
    std::string name;
    LettersOnly letters_only;
    std::string typed;
    std::string result;
    int beeps;
  } cases[] = {
      {"letters only", LettersOnly::kYes, "Ab-9 'c.", "Ab-c", 4},
      {"name text", LettersOnly::kNo, "(1,2)-x y'", "(1,2)-x y", 1},
      {"controls and high bytes", LettersOnly::kNo, "a\x1b\x7f\xe9\x09z", "az", 4},
  };
  // A rejected character beeps once and is dropped, and typing goes on after it. In the first case
  // 9, the space, the apostrophe and the full stop are refused, which makes 4 beeps and leaves
  // "Ab-c".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own presenter and Tutor, because tones and screen text left from the
    // case before would spoil the counts.
    ScriptedPresenter p;
    testing_support::SettableClock clk;
    testing_support::NoRandom rnd;
    TutorHost h{p, clk, rnd, testing_support::PlainPaths(), "/nonexistent/"};
    Tutor t(h);
    p.Type(c.typed).Enter();
    EXPECT_EQ(InputField(t.screen, 18, 4, 30, c.letters_only), c.result);
    EXPECT_EQ(Beeps(p.tones()), c.beeps);
    EXPECT_EQ(t.screen.console.screen().RowText(4).substr(17, c.result.size()), c.result);
  }
}

TEST_F(TutorFixture, InputFieldBackspaceRemovesTheLastCharacter) {
  // Key 8 is Backspace. The first finds nothing to remove and beeps; "abc" less two characters is
  // "a", and the d makes it "ad".
  presenter.Key(8).Type("abc").Key(8).Key(8).Type("d").Enter();
  EXPECT_EQ(InputField(tutor->screen, 11, 5, 21, LettersOnly::kYes), "ad");
  EXPECT_EQ(Beeps(presenter.tones()), 1);  // the Backspace in the empty field
  // The three blanks show that removed characters are wiped from the screen as well as from the
  // result.
  EXPECT_EQ(tutor->screen.console.screen().RowText(5).substr(10, 5), "ad   ");
  EXPECT_EQ(tutor->screen.console.CursorColumn(), 13);
}

TEST_F(TutorFixture, InputFieldFunctionAndCursorKeysBeepAndChangeNothing) {
  presenter.Type("ab").Scan(72).Scan(59).Scan(75).Enter();
  EXPECT_EQ(InputField(tutor->screen, 11, 5, 21, LettersOnly::kYes), "ab");
  // Each of these keys arrives as two codes, a 0 and a scan code. Three beeps rather than six show
  // that both are read as one key.
  EXPECT_EQ(Beeps(presenter.tones()), 3);
  EXPECT_EQ(tutor->screen.console.CursorColumn(), 13);
}

TEST_F(TutorFixture, AFullFieldEndsTheInputAtOnce) {
  // No Enter is scripted: the 21st character alone has to make InputField return.
  presenter.Type(std::string(21, 'n') + "xyz");
  EXPECT_EQ(InputField(tutor->screen, 11, 5, 21, LettersOnly::kYes), std::string(21, 'n'));
  // The keys after the 21st are left for whoever reads next.
  EXPECT_EQ(tutor->screen.console.ReadKeyCode(), 'x');
  EXPECT_EQ(presenter.tones().size(), 0U);
}

TEST_F(TutorFixture, KeyOrButtonNeverWaitsAndTakesTheWholeKey) {
  EXPECT_FALSE(KeyOrButton(tutor->screen, tutor->run));  // nothing waiting
  // If only the 0 of F2 were taken, its scan code would count as another key and the last of the
  // three calls below would return true.
  presenter.Scan(60).Key('k');
  EXPECT_TRUE(KeyOrButton(tutor->screen, tutor->run));  // F2: the 0 and its scan code are taken
  EXPECT_TRUE(KeyOrButton(tutor->screen, tutor->run));  // then 'k'
  EXPECT_FALSE(KeyOrButton(tutor->screen, tutor->run));
  // Without MousePresent a pressed button is not seen.
  presenter.MouseAt(8, 8, 1);
  EXPECT_FALSE(KeyOrButton(tutor->screen, tutor->run));
}

TEST_F(TutorFixture, KeyOrButtonSeesAButtonWhenAMouseIsPresent) {
  tutor->run.MousePresent = true;
  presenter.MouseAt(8, 8, 2);
  EXPECT_TRUE(KeyOrButton(tutor->screen, tutor->run));
  presenter.MouseAt(8, 8, 0);
  EXPECT_FALSE(KeyOrButton(tutor->screen, tutor->run));
}

TEST_F(TutorFixture, TheThreeCursorShapes) {
  BlockCursor(tutor->screen);
  EXPECT_EQ(tutor->screen.console.screen().cursor_shape, CursorShape::kBlock);
  // Hiding comes before the normal shape, so the last check also shows that NormalCursor brings a
  // hidden cursor back.
  HideCursor(tutor->screen);
  EXPECT_EQ(tutor->screen.console.screen().cursor_shape, CursorShape::kHidden);
  NormalCursor(tutor->screen);
  EXPECT_EQ(tutor->screen.console.screen().cursor_shape, CursorShape::kNormal);
}

}  // namespace
}  // namespace vantolis
