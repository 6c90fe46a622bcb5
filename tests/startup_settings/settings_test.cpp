/*
 * Checks how the numbered lines of vantolis.ini become Settings, and how a run ends when that file
 * is missing. IniWith builds the bytes and Parse turns them into a fresh Settings, so no parsing
 * test touches the disk or depends on another. A value that does not match its accepted form
 * exactly gives no error but reads as zero, false or none. The last test instead drives
 * RunMainSequence over an empty temporary directory and reads the message from the scripted
 * screen.
 */
#include "tutor/records/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "common/text_writer.h"
#include "host/scripted_presenter.h"
#include "tests/support/plain_paths.h"
#include "tutor/session/main_sequence.h"
#include "tutor/session/run_files.h"
#include "tutor/session/tutor.h"

namespace vantolis {
namespace {

// A vantolis.ini whose value lines are given by number; the rest describe.
std::string IniWith(const std::vector<std::pair<int, std::string>>& values, int line_count = 32) {
  std::vector<std::string> lines;
  for (int n = 1; n <= line_count; ++n) lines.push_back("descriptive line " + std::to_string(n));
  // Line numbers count from 1, so {4, "A"} lands in lines[3]. The index is not checked: n must lie
  // between 1 and line_count.
  for (const auto& [n, text] : values) lines[static_cast<std::size_t>(n - 1)] = text;
  return JoinCrLfLines(lines);
}

Settings Parse(const std::string& bytes, std::string_view program_dir = "C:\\VANTOLIS\\") {
  Settings s;
  s.ProgramDir = program_dir;
  ParseSettingsLines(s, bytes);
  return s;
}

// A DOS path is cut to 40 characters, loses its trailing blanks and then gets a "\" if there is
// room. Fifty x's become 40 with no "\", while 39 y's plus "\" just fit. In the "tail" case 11
// characters and 29 blanks fill the 40, so "tail" goes first, then the blanks. A lone drive letter
// gets ":\", and a host path ends in "/" instead.
TEST(ReadSettings, NormalisesTheUserFileDirectory) {
  struct Case {
    std::string line4;
    std::string expected;
  } cases[] = {
      {"", "C:\\VANTOLIS\\"},
      {"    ", "C:\\VANTOLIS\\"},
      {"A", "A:\\"},
      {"A:", "A:\\"},
      {"C:\\STUDENTS   ", "C:\\STUDENTS\\"},
      {"C:\\STUDENTS\\", "C:\\STUDENTS\\"},
      {" B:", " B:\\"},  // leading blanks stay
      {std::string(50, 'x'), std::string(40, 'x')},
      {std::string(39, 'y'), std::string(39, 'y') + "\\"},
      {"/home/lab/students", "/home/lab/students/"},
      {"~/vantolis", "~/vantolis/"},
      // Cut to 40 before the blanks go: the cut text has room for "\".
      {"C:\\STUDENTS" + std::string(29, ' ') + "tail", "C:\\STUDENTS\\"},
      // A host path is never cut: a cut one would name another directory.
      {"/srv/teaching/organic-chemistry/second-year/students",
       "/srv/teaching/organic-chemistry/second-year/students/"},
      {"/srv/class/", "/srv/class/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line 4: '" + c.line4 + "'");
    EXPECT_EQ(Parse(IniWith({{4, c.line4}})).UserFileDir.str(), c.expected);
  }
}

TEST(ReadSettings, AnEmptyLineFourMeansTheWholeProgramDirectory) {
  // With no program directory either, the result stays empty; no separator is added to it.
  EXPECT_EQ(Parse(IniWith({{4, ""}}), "").UserFileDir.str(), "");
  // 47 characters, so a limit of 40 applied to the fallback would show.
  const std::string deep = "/home/lab/courses/organic/vantolis/build/stage/";
  EXPECT_EQ(Parse(IniWith({{4, ""}}), deep).UserFileDir.str(), deep);
}

TEST(ReadSettings, ValuesAreComparedExactly) {
  const Settings s = Parse(IniWith({{6, "29"},
                                    {8, "59"},
                                    {10, "  $4A"},
                                    {12, "true"},
                                    {16, "3 "},
                                    {18, "4"},
                                    {22, "TRUE"},
                                    {24, "TRUE "},
                                    {26, "LPT3"},
                                    {29, "ep24"},
                                    {31, "TRUE"}}));
  EXPECT_EQ(s.Group1LastUnknown, 29);
  EXPECT_EQ(s.Group2LastUnknown, 59);
  // Leading blanks are skipped and "$" marks hexadecimal: 4 * 16 + 10 = 74.
  EXPECT_EQ(s.Group3LastUnknown, 74);
  EXPECT_FALSE(s.ShowUnknownIds);
  // The trailing blank spoils the whole number: "3 " reads as 0, not 3.
  EXPECT_EQ(s.ResultHelpLevel, 0);
  EXPECT_EQ(s.MenuHelpLevel, 4);
  EXPECT_TRUE(s.TestsBeforeDerivatives);
  EXPECT_FALSE(s.DerivativesBeforeName);
  EXPECT_EQ(s.PrinterPort, Lpt::kNone);
  EXPECT_EQ(s.GraphicsPrinter, GraphicsPrinter::kNone);
  EXPECT_TRUE(s.AllowUserRestart);
}

TEST(ReadSettings, PrinterValuesAndNarrowFields) {
  struct Case {
    std::string port, printer;
    Lpt expected_port;
    GraphicsPrinter expected_printer;
  } cases[] = {{"LPT1", "HP", Lpt::kLpt1, GraphicsPrinter::kHp},
               {"LPT2", "EP8", Lpt::kLpt2, GraphicsPrinter::kEpson8},
               {"", "EP24", Lpt::kNone, GraphicsPrinter::kEpson24},
               {"LPT3", "EP9", Lpt::kNone, GraphicsPrinter::kNone},
               {"lpt1", "EP24 ", Lpt::kNone, GraphicsPrinter::kNone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port + "/" + c.printer);
    const Settings s = Parse(IniWith({{26, c.port}, {29, c.printer}}));
    EXPECT_EQ(s.PrinterPort, c.expected_port);
    EXPECT_EQ(s.GraphicsPrinter, c.expected_printer);
  }
  // Numbers too large for their field wrap and are not clamped: 70000 - 65536 = 4464 in the first,
  // 300 - 256 = 44 in the second, whose field is narrower.
  const Settings wide = Parse(IniWith({{6, "70000"}, {8, "300"}}));
  EXPECT_EQ(wide.Group1LastUnknown, 4464);
  EXPECT_EQ(wide.Group2LastUnknown, 44);
}

TEST(ReadSettings, ShortOddAndEmptyFilesReadByTheRules) {
  const Settings twenty = Parse(IniWith({{16, "2"}, {12, "TRUE"}}, 20));
  EXPECT_EQ(twenty.ResultHelpLevel, 2);
  EXPECT_TRUE(twenty.ShowUnknownIds);
  EXPECT_FALSE(twenty.TestsBeforeDerivatives);
  EXPECT_FALSE(twenty.AllowUserRestart);
  EXPECT_EQ(twenty.PrinterPort, Lpt::kNone);

  const Settings empty = Parse("");
  EXPECT_EQ(empty.UserFileDir.str(), "C:\\VANTOLIS\\");
  EXPECT_EQ(empty.Group1LastUnknown, 0);

  // LF-only lines, NUL bytes and bytes above 127, no final line end.
  std::string odd;
  for (int n = 1; n <= 31; ++n)
    odd += (n == 16 ? std::string("4") : std::string("x\0\xff", 3)) + "\n";
  odd += "TRUE";
  const Settings lf = Parse(odd);
  EXPECT_EQ(lf.ResultHelpLevel, 4);
  EXPECT_EQ(lf.UserFileDir.str(), std::string("x\0\xff\\", 4));

  // Lines 32 and later are never read.
  std::string long_file = IniWith({{31, "TRUE"}}, 40);
  EXPECT_TRUE(Parse(long_file).AllowUserRestart);
}

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes that run side by side out of each other's
    // directories.
    dir = std::filesystem::temp_directory_path() /
          ("vantolis-startup-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  ScriptedPresenter presenter;
  struct FixedClock : Clock {
    LocalTime Now() override { return {}; }
  } clock;
  struct NoRandom : RandomSource {
    int Below(int) override { return 0; }
  } random;
};

TEST_F(StartUp, WithoutTheConfigurationFileTheRunEndsInOrder) {
  TutorHost host{presenter, clock, random, testing_support::PlainPaths(), dir.string() + "/"};
  Tutor tutor(host);
  tutor.settings.ProgramDir = dir.string() + "/";
  // The message waits for Enter: the three letters are taken and passed over, and steps_left below
  // shows that all four steps were used.
  presenter.Type("abc").Enter();
  EXPECT_EQ(RunMainSequence(tutor), 0);
  EXPECT_TRUE(tutor.run.QuitRequested);
  const TextScreen& shown = presenter.screens_at_waits().front();
  EXPECT_EQ(shown.RowText(1).substr(0, 50), "File vantolis.ini is not in the Vantolis directory");
  EXPECT_EQ(shown.RowText(2).substr(0, 42), "Program now ends; press Enter to continue.");
  EXPECT_EQ(shown.At(1, 1).attr, 0x0F);  // white on black
  EXPECT_EQ(presenter.steps_left(), 0U);
}

}  // namespace
}  // namespace vantolis
