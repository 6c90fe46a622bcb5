/*
 * Checks the settings editor from its answer rules up to the rewritten file. The rules are called
 * as plain functions; the dialogue is driven by scripted keys over simulated disks and judged by
 * the recorded screens, the file bytes and the SetupSucceeded flag. Nine screens, asked in a fixed
 * order, each own one line of the 32-line vantolis.ini, so a script must spend a key on every
 * screen, also on those it passes over. An empty script at the end shows that exactly the expected
 * questions were asked.
 */
#include "setup/config_editor.h"

#include "setup/screen_routines.h"
#include "setup/setting_answers.h"
#include "tests/setup/setup_fixture.h"

namespace vantolis {
namespace {

// Each function returns the text to store, or nothing when the answer is refused. An empty string
// is therefore an accepted value, as for no printer, and differs from a refusal.
TEST(SettingAnswers, AcceptExactlyWhatTheTutorUnderstands) {
  struct Case {
    std::optional<std::string> (*accept)(std::string_view);
    std::string answer;
    std::optional<std::string> stored;
  };
  // A single letter is taken as a drive and gets its colon, with its case kept: "b" is stored as
  // "b:". Trailing blanks of a location are kept too, while switches, levels and printers must
  // match exactly, so "TRUE " and "3 " are refused.
  const Case cases[] = {
      {AcceptUserFileLocation, "", ""},
      {AcceptUserFileLocation, "A", "A:"},
      {AcceptUserFileLocation, "b", "b:"},
      {AcceptUserFileLocation, "A:", "A:"},
      {AcceptUserFileLocation, "b:\\users", "b:\\users"},
      {AcceptUserFileLocation, "C:\\STUDENTS   ", "C:\\STUDENTS   "},
      {AcceptUserFileLocation, "/srv/students", "/srv/students"},
      {AcceptUserFileLocation, "~/vantolis", "~/vantolis"},
      {AcceptUserFileLocation, "1:", std::nullopt},
      {AcceptUserFileLocation, "1", std::nullopt},  // 1 becomes 1:, whose first is no letter
      {AcceptUserFileLocation, "\\users", std::nullopt},
      {AcceptUserFileLocation, "AB", std::nullopt},
      {AcceptUserFileLocation, "~users", std::nullopt},
      {AcceptUserFileLocation, " A:", std::nullopt},
      {AcceptUserFileLocation, "C:\\.TUL\nEV", std::nullopt},  // one line of vantolis.ini
      {AcceptUserFileLocation, "/srv/a\rb", std::nullopt},
      {AcceptSwitch, "TRUE", "TRUE"},
      {AcceptSwitch, "FALSE", "FALSE"},
      {AcceptSwitch, "true", std::nullopt},
      {AcceptSwitch, "TRUE ", std::nullopt},
      {AcceptSwitch, "", std::nullopt},
      {AcceptHelpLevel, "1", "1"},
      {AcceptHelpLevel, "4", "4"},
      {AcceptHelpLevel, "0", std::nullopt},
      {AcceptHelpLevel, "5", std::nullopt},
      {AcceptHelpLevel, "3 ", std::nullopt},
      {AcceptHelpLevel, "", std::nullopt},
      {AcceptPrinterPort, "LPT1", "LPT1"},
      {AcceptPrinterPort, "LPT2", "LPT2"},
      {AcceptPrinterPort, "", ""},
      {AcceptPrinterPort, "lpt1", std::nullopt},
      {AcceptPrinterPort, "LPT3", std::nullopt},
      {AcceptGraphicsPrinter, "HP", "HP"},
      {AcceptGraphicsPrinter, "EP8", "EP8"},
      {AcceptGraphicsPrinter, "EP24", "EP24"},
      {AcceptGraphicsPrinter, "", ""},
      {AcceptGraphicsPrinter, "ep24", std::nullopt},
      {AcceptGraphicsPrinter, "EP9", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer \"" + c.answer + "\"");
    EXPECT_EQ(c.accept(c.answer), c.stored);
  }
}

// One screen of the dialogue answered with y, some refused answers and then
// an accepted one; every other screen is passed over.
struct ScreenCase {
  // From 1 to 9, in the order in which the editor asks.
  int screen;
  std::vector<std::string> refused;
  std::string accepted;
  // Differs from the accepted answer where the editor completes it, "A" to "A:", or cuts it to the
  // length of a line.
  std::string stored;
};

// Where each screen shows what, in its dialogue window (from screen column
// 8, row 10).
struct ScreenLayout {
  // The line of vantolis.ini that the screen changes, counted from 1.
  int line;
  std::string value_text;  // followed by the line's old value
  // Columns and rows count from 1 inside the window, so the test adds 7 to a column and 9 to a row
  // to reach the screen position.
  int value_row;
  int question_col;
  int question_row;
  std::string prompt;
  // Shown on the row below the question.
  std::string refusal;
};

// Used by screen 1 only; the other screens refuse with the shorter text. The leading blanks are
// part of the comparison.
const std::string kError = "                          error";
const std::string kTryAgain = " Try again";
const std::string kSwitchPrompt = "Give either FALSE or TRUE ";
const std::string kLevelPrompt = "Give new value (1-4) ";

// The values follow the order of the fields in ScreenLayout. The default branch is screen 9, so a
// number outside 1 to 9 would get that layout without any error.
ScreenLayout LayoutOf(int screen) {
  switch (screen) {
    case 1:
      return {4, "   Location of user.txt file was ", 2, 2, 8, " Give new location eg A: ", kError};
    case 2:
      return {12, " To show the ID number of each unknown was ", 1, 1, 3, kSwitchPrompt, kTryAgain};
    case 3:
      return {16, " The setting for help about each result was ", 1, 2, 6, kLevelPrompt, kTryAgain};
    case 4:
      return {18, " The setting for help at MainMenu was ", 1, 2, 6, kLevelPrompt, kTryAgain};
    case 5:
      return {
          22,       " Essential tests must be done before derivatives was ", 1, 1, 3, kSwitchPrompt,
          kTryAgain};
    case 6:
      return {24,       " Derivative(s) must be done before supplying name was ",
              1,        1,
              3,        kSwitchPrompt,
              kTryAgain};
    case 7:
      return {26,       " Printer attached to which port was ",
              1,        1,
              5,        "Give either LPT1 or LPT2 or press Enter for none",
              kTryAgain};
    case 8:
      return {29,       " For graphics, type of printer was ",
              1,        1,
              6,        "Give either HP, EP8 or EP24 or press Enter for none",
              kTryAgain};
    default:
      return {31, " Allow use of New user option was ", 1, 1, 3, kSwitchPrompt, kTryAgain};
  }
}

// GoogleTest finds this overload by the type of its argument and uses it to describe the
// parameter, in place of a dump of its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << "screen " << c.screen << " answer \"" << c.accepted << "\"";
}

// SetupTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class SettingScreenTest : public SetupTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SettingScreenTest, RefusesAsksAgainAndStoresTheAcceptedAnswer) {
  const ScreenCase& c = GetParam();
  const ScreenLayout layout = LayoutOf(c.screen);
  ConfigLines lines = ParseConfigLines(JoinCrLfLines(SampleConfig()));
  // One n for each screen before the one under test, then y to open its question: screen 3 gets
  // "nn" and y. After the accepted answer 9 - screen further keys pass over the rest, this time in
  // upper case.
  presenter.Type(std::string(static_cast<std::size_t>(c.screen - 1), 'n')).Key('y');
  for (const std::string& answer : c.refused) presenter.Type(answer).Enter();
  presenter.Type(c.accepted).Enter().Type(std::string(static_cast<std::size_t>(9 - c.screen), 'N'));

  EditSettings(run, lines);

  EXPECT_TRUE(run.SetupSucceeded);
  // No key is left over, so each refused answer led to just one new question and the accepted one
  // ended the asking.
  EXPECT_EQ(presenter.steps_left(), 0U);
  const auto sample = SampleConfig();
  for (int number = 1; number <= kConfigLineCount; ++number) {
    SCOPED_TRACE("line " + std::to_string(number));
    // All 32 lines are compared, so a screen that wrote to a neighbouring line would be caught.
    // The sample is indexed from 0, the lines from 1.
    EXPECT_EQ(lines.Line(number).str(), number == layout.line ? c.stored : sample[number - 1]);
  }
  // The old value is read from the untouched sample, since the line itself holds the new one by
  // now. For screen 2 it stands on row 10, the question on row 12 and a refusal on row 13.
  EXPECT_TRUE(ShownAt(layout.value_text + sample[layout.line - 1], 8, 9 + layout.value_row));
  EXPECT_TRUE(
      ShownAt(" Change this (y for yes) ? ", 7 + layout.question_col, 9 + layout.question_row));
  // (A long answer wraps: its start is on the question's row.)
  EXPECT_TRUE(ShownAt(layout.prompt + c.accepted.substr(0, 20), 9, 9 + layout.question_row));
  // Only the last refused answer is looked for; the question is asked again in the same place each
  // time.
  if (!c.refused.empty()) {
    EXPECT_TRUE(ShownAt(layout.prompt + c.refused.back(), 9, 9 + layout.question_row));
    EXPECT_TRUE(ShownAt(layout.refusal, 8, 10 + layout.question_row));
  }
}

// Every screen has at least one row. The location of 90 characters begins with "D:" so that it
// passes as a drive path, and is stored cut to 80, the longest line the file keeps.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, SettingScreenTest,
    ::testing::Values(ScreenCase{1, {"1:", "\\users", "AB"}, "A", "A:"},
                      ScreenCase{1, {}, "b:\\users", "b:\\users"}, ScreenCase{1, {"x1"}, "", ""},
                      ScreenCase{1, {}, "/srv/students", "/srv/students"},
                      ScreenCase{1,
                                 {},
                                 std::string(90, 'D').replace(1, 1, ":"),
                                 std::string(80, 'D').replace(1, 1, ":")},
                      ScreenCase{2, {"true", "TRUE "}, "TRUE", "TRUE"},
                      ScreenCase{3, {"5", "0", "3 "}, "2", "2"}, ScreenCase{4, {"one"}, "1", "1"},
                      ScreenCase{5, {"False"}, "FALSE", "FALSE"},
                      ScreenCase{6, {"no"}, "FALSE", "FALSE"},
                      ScreenCase{7, {"lpt1", "LPT3"}, "", ""}, ScreenCase{7, {}, "LPT2", "LPT2"},
                      ScreenCase{8, {"ep24", "EP9"}, "EP24", "EP24"}, ScreenCase{8, {}, "", ""},
                      ScreenCase{9, {"T"}, "FALSE", "FALSE"}));

TEST_F(SetupTest, OnlyYOrUpperYOpensTheQuestion) {
  ConfigLines lines = ParseConfigLines(JoinCrLfLines(SampleConfig()));
  // Screen 1 gets Enter, screen 2 Y then an answer, screen 3 a key without a
  // character whose scan code is the code of y (Shift+F6), the rest n.
  presenter.Enter().Key('Y').Type("TRUE").Enter().Scan('y').Type("nnnnnn");
  EditSettings(run, lines);
  // Enter, Y with its answer, the scan code and six n make up nine screens, so the key without a
  // character was taken as a no and not skipped.
  EXPECT_EQ(presenter.steps_left(), 0U);
  EXPECT_EQ(lines.Line(4).str(), "");
  EXPECT_EQ(lines.Line(12).str(), "TRUE");
  EXPECT_EQ(lines.Line(16).str(), "4");
}

// The whole editor on a file: the introduction, reading, nine screens and
// writing, with every screen passed over.
class RewriteTest : public SetupTest {
 protected:
  // The file must be on the disks before the call. The blank leaves the introduction and the nine
  // n pass over the screens.
  void ModifyUnchanged(const std::string& path) {
    presenter.Key(' ').Type("nnnnnnnnn");
    ModifyConfigFile(run, path);
    EXPECT_EQ(presenter.steps_left(), 0U);
  }
};

TEST_F(RewriteTest, PassingOverEveryScreenWritesTheSameThirtyTwoLines) {
  disks.AddFile("C:\\vantolis\\vantolis.ini", JoinCrLfLines(SampleConfig()));
  ModifyUnchanged("C:\\vantolis\\vantolis.ini");
  EXPECT_TRUE(run.SetupSucceeded);
  // The comparison is of bytes, so the line ends and the end of the file have to come back the
  // same as well.
  EXPECT_EQ(disks.FileBytes("C:\\vantolis\\vantolis.ini"), JoinCrLfLines(SampleConfig()));
}

TEST_F(RewriteTest, LongLinesAreCutLinesAfterTheThirtySecondDroppedMissingOnesEmpty) {
  struct Case {
    const char* name;
    std::vector<std::string> old_lines;
    std::vector<std::string> new_lines;
  };
  auto sample = SampleConfig();
  auto with_long = sample;
  // Index 0 is one character over the limit, and index 31 is the last line that is kept, so both
  // ends of the file are tried.
  with_long[0] = std::string(81, 'x');
  with_long[31] = std::string(200, 'y');
  auto expected_long = with_long;
  expected_long[0] = std::string(80, 'x');
  expected_long[31] = std::string(80, 'y');
  auto with_extra = sample;
  with_extra.push_back("line 33");
  with_extra.push_back("line 34");
  const std::vector<std::string> short_file(sample.begin(), sample.begin() + 25);
  auto expected_short = short_file;
  expected_short.resize(32);
  const Case cases[] = {
      {"lines over 80 characters", with_long, expected_long},
      {"lines 33 and 34", with_extra, sample},
      {"a file of 25 lines", short_file, expected_short},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disks.AddFile("vantolis.ini", JoinCrLfLines(c.old_lines));
    ModifyUnchanged("vantolis.ini");
    EXPECT_EQ(disks.FileBytes("vantolis.ini"), JoinCrLfLines(c.new_lines));
  }
}

TEST_F(RewriteTest, LinesEndedByLinuxEditorsAndAnEndMarkReadRight) {
  std::string bytes;
  for (const std::string& line : SampleConfig()) bytes += line + "\n";
  // The offset 2 is just past the digits, so the CR lands in front of the LF and only that line
  // ends in CR LF.
  bytes.insert(bytes.find("29\n") + 2, "\r");  // one CR LF among the LFs
  // Whatever follows the end mark must not be read as a line. The mark is a literal of its own
  // because the a and f of "after" are hexadecimal digits and would be taken into the escape.
  disks.AddFile("vantolis.ini", bytes + "\x1a" + "after the end mark\r\n");
  ModifyUnchanged("vantolis.ini");
  // Whichever line ends were read, CR LF is written.
  EXPECT_EQ(disks.FileBytes("vantolis.ini"), JoinCrLfLines(SampleConfig()));
}

TEST_F(RewriteTest, EditedLinesChangeAndNothingElse) {
  disks.AddFile("vantolis.ini", JoinCrLfLines(SampleConfig()));
  // The keys in screen order: 1 is changed, 2 passed, 3 changed, 4 to 7 passed, 8 and 9 changed.
  presenter.Key(' ')
      .Key('y')
      .Type("a")
      .Enter()  // user files on A:
      .Key('n')
      .Key('y')
      .Type("2")
      .Enter()  // help about results for group 1 only
      .Type("nnnn")
      .Key('y')
      .Type("EP8")
      .Enter()
      .Key('y')
      .Type("FALSE")
      .Enter();
  ModifyConfigFile(run, std::string("vantolis.ini"));
  auto expected = SampleConfig();
  expected[3] = "a:";
  expected[15] = "2";
  expected[28] = "EP8";
  expected[30] = "FALSE";
  EXPECT_EQ(disks.FileBytes("vantolis.ini"), JoinCrLfLines(expected));
  EXPECT_EQ(presenter.slept_ms(), 2 * kNoticeShown_ms);  // reading and writing
}

TEST_F(RewriteTest, IntroductionIsShownEvenWithoutAFile) {
  presenter.Key(' ');
  // With no file found there is nothing to ask: the one key ends the introduction and the editor
  // returns.
  ModifyConfigFile(run, std::nullopt);
  EXPECT_TRUE(ShownAt(" Will modify Vantolis.ini ", 28, 5));
  EXPECT_TRUE(ShownAt("  The file vantolis.ini may now be changed so that it indicates", 8, 11));
  EXPECT_TRUE(ShownAt("  Press any key to continue ", 8, 18));
  // The prompt starts in column 8 and is 28 characters long with its blanks, so the cursor waits
  // right after it.
  EXPECT_EQ(presenter.screens_at_waits().back().cursor_col, 8 + 28);
  // Having nothing to change does not count as a success.
  EXPECT_FALSE(run.SetupSucceeded);
  EXPECT_TRUE(disks.files.empty());
}

TEST_F(RewriteTest, AFileThatCannotBeReadIsReportedAndNothingIsWritten) {
  disks.AddFile("vantolis.ini", JoinCrLfLines(SampleConfig()));
  disks.unreadable.insert(disks.Key("vantolis.ini"));
  // One key for the introduction and one to leave the report. No screen is asked, since there are
  // no values to show.
  presenter.Key(' ').Key(' ');
  ModifyConfigFile(run, std::string("vantolis.ini"));
  EXPECT_EQ(presenter.steps_left(), 0U);
  EXPECT_TRUE(ShownAt(" Could not read vantolis.ini", 8, 11));
  EXPECT_TRUE(ShownAt(" Input/output error", 8, 12));
  EXPECT_FALSE(run.SetupSucceeded);
  EXPECT_EQ(disks.FileBytes("vantolis.ini"), JoinCrLfLines(SampleConfig()));
}

TEST_F(RewriteTest, AFileThatCannotBeWrittenIsReportedKeptAndIsNoSuccess) {
  // The 33rd line would be dropped by a rewrite, so finding it afterwards proves that the old
  // bytes were left alone.
  const std::string old_bytes = JoinCrLfLines(SampleConfig()) + "line 33\r\n";
  disks.AddFile("C:\\vantolis\\vantolis.ini", old_bytes);
  disks.unwritable.insert(disks.Key("C:\\vantolis\\vantolis.ini"));
  // The failure comes only after all nine screens were answered; the last key leaves the report.
  presenter.Key(' ').Key('y').Type("A").Enter().Type("nnnnnnnn").Key(' ');
  ModifyConfigFile(run, std::string("C:\\vantolis\\vantolis.ini"));
  EXPECT_EQ(presenter.steps_left(), 0U);
  EXPECT_TRUE(ShownAt(" Could not write C:\\vantolis\\vantolis.ini", 8, 11));
  EXPECT_TRUE(ShownAt(" Read-only file system; the old file is unchanged", 8, 12));
  EXPECT_FALSE(run.SetupSucceeded);
  EXPECT_EQ(disks.FileBytes("C:\\vantolis\\vantolis.ini"), old_bytes);
}

TEST_F(SetupTest, LocateFindsTheFileInTheCurrentDirectoryWithoutAsking) {
  disks.AddFile("vantolis.ini", "x");
  EXPECT_EQ(LocateConfigFile(run), "vantolis.ini");
  EXPECT_EQ(presenter.slept_ms(), 2000);
  // No wait for input took place, so the file was found without a question; the notice about it is
  // only shown for a time.
  EXPECT_TRUE(presenter.screens_at_waits().empty());
}

// The bare name is tried first, then the name joined to each answer. A separator is added only
// when the answer lacks one, so "A:" becomes "A:\vantolis.ini" and "/srv/tutor/" is used as it is.
// An empty answer is tried too, as "\vantolis.ini".
TEST_F(SetupTest, LocateTriesTheNamedPlacesUntilFoundOrGivenUp) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;  // each followed by Enter, then y after a miss
    // Empty when the last answer finds the file, as no question follows then.
    std::string key_after_last_miss;
    std::optional<std::string> result;
    std::vector<std::string> probed;
  };
  const Case cases[] = {
      {"a directory",
       {"C:\\VANTOLIS"},
       "",
       "C:\\VANTOLIS\\vantolis.ini",
       {"vantolis.ini", "C:\\VANTOLIS\\vantolis.ini"}},
      {"a drive", {"A:"}, "", "A:\\vantolis.ini", {"vantolis.ini", "A:\\vantolis.ini"}},
      {"a host path",
       {"/srv/tutor/"},
       "",
       "/srv/tutor/vantolis.ini",
       {"vantolis.ini", "/srv/tutor/vantolis.ini"}},
      {"a miss, then a directory",
       {"", "C:\\VANTOLIS\\"},
       "",
       "C:\\VANTOLIS\\vantolis.ini",
       {"vantolis.ini", "\\vantolis.ini", "C:\\VANTOLIS\\vantolis.ini"}},
      {"a miss and no",
       {"D:\\nothing"},
       "n",
       std::nullopt,
       {"vantolis.ini", "D:\\nothing\\vantolis.ini"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own console and disks in place of those of the fixture, so the probes and
    // the steps left are those of that row alone.
    ScriptedPresenter script;
    Console screen(script);
    FakeDisks place;
    place.AddFile("C:\\VANTOLIS\\vantolis.ini", "x");
    place.AddFile("A:\\vantolis.ini", "x");
    place.AddFile("/srv/tutor/vantolis.ini", "x");
    // None of the three files is on D:, so the bare name misses and the question has to be asked.
    place.current_directory = "D:/";
    SetupRun locate(screen, place);
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      script.Type(c.answers[i]).Enter();
      // Every answer before the last is a miss, and y asks for another try.
      if (i + 1 < c.answers.size()) script.Key('y');
    }
    if (!c.key_after_last_miss.empty()) script.Type(c.key_after_last_miss);
    EXPECT_EQ(LocateConfigFile(locate), c.result);
    // The order counts as well as the names, and nothing may be probed after the hit.
    EXPECT_EQ(place.probed, c.probed);
    EXPECT_EQ(script.steps_left(), 0U);
  }
}

TEST_F(SetupTest, LocateShowsWrongSpecificationAndTheQuestionAfterAMiss) {
  // Any key other than y, here x, is taken as giving up.
  presenter.Type("Q:").Enter().Key('x');
  EXPECT_EQ(LocateConfigFile(run), std::nullopt);
  EXPECT_TRUE(ShownAt(" Give full location of file VANTOLIS.INI eg. A: or C:\\VANTOLIS", 8, 11));
  EXPECT_TRUE(ShownAt(" Location is ? Q:", 8, 12));
  EXPECT_TRUE(ShownAt("Wrong specification", 31, 14));
  EXPECT_TRUE(ShownAt("Try again (Y/N) ?", 32, 15));
  const TextScreen& last = presenter.screens_at_waits().back();
  // The question covers columns 32 to 48, and the cursor stands on its last character.
  EXPECT_EQ(last.cursor_col, 48);
  EXPECT_EQ(last.cursor_row, 15);
  // Giving up clears the dialogue.
  EXPECT_EQ(Row(15), std::string(80, ' '));
}

}  // namespace
}  // namespace vantolis
