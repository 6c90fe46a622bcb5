/*
 * Runs argument lists through ParseCommandLine and hands parsed lines to AnswerCommandLine, which
 * prints help, the version or an error and gives the exit code. A result without a value means
 * that there was nothing to answer and the program goes on to run. ChooseDisplay is checked on its
 * own, as the step that settles the display option against the configured one.
 */
#include <gtest/gtest.h>

#include "host/presenter_factory.h"

namespace vantolis {
namespace {

using Action = CommandLine::Action;

// Options are matched exactly, so "--Window", "-h" and an empty argument are errors, and so is a
// second display option, even the same one again. Help after a display option is still help.
TEST(CommandLine, TheArgumentsBothProgramsTake) {
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    DisplayChoice display;
  } cases[] = {
      {{}, Action::kRun, DisplayChoice::kAuto},
      {{"--terminal"}, Action::kRun, DisplayChoice::kTerminal},
      {{"--window"}, Action::kRun, DisplayChoice::kWindow},
      {{"--help"}, Action::kHelp, DisplayChoice::kAuto},
      {{"--version"}, Action::kVersion, DisplayChoice::kAuto},
      {{"--window", "--help"}, Action::kHelp, DisplayChoice::kWindow},
      {{"--window", "--terminal"}, Action::kUsageError, DisplayChoice::kWindow},
      {{"--terminal", "--terminal"}, Action::kUsageError, DisplayChoice::kTerminal},
      {{"-h"}, Action::kUsageError, DisplayChoice::kAuto},
      {{"--Window"}, Action::kUsageError, DisplayChoice::kAuto},
      {{"user.txt"}, Action::kUsageError, DisplayChoice::kAuto},
      {{""}, Action::kUsageError, DisplayChoice::kAuto},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto a : c.arguments) shown += std::string(a) + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // After an error the display is not compared, so those rows do not fix it.
    if (c.action != Action::kUsageError) {
      EXPECT_EQ(line.display, c.display);
    }
  }
  EXPECT_EQ(ParseCommandLine({"--window", "-x"}).bad_argument, "-x");
}

TEST(CommandLine, AnswersAndExitCodes) {
  // Both streams are captured before the first call, because the checks below want help and
  // version on stdout and errors on stderr.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(AnswerCommandLine(ParseCommandLine({"--version"}), "vantolis", "4.20"), 0);
  EXPECT_EQ(AnswerCommandLine(ParseCommandLine({"--help"}), "setup", "4.20"), 0);
  EXPECT_EQ(AnswerCommandLine(ParseCommandLine({"--bogus"}), "vantolis", "4.20"), 2);
  EXPECT_EQ(AnswerCommandLine(ParseCommandLine({"--terminal"}), "vantolis", "4.20"), std::nullopt);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(
      out.find("vantolis 4.20\nReleased under the GNU General Public License, version 2 or later"),
      std::string::npos);
  EXPECT_NE(out.find("Usage: setup [--window | --terminal]"), std::string::npos);
  EXPECT_NE(err.find("--bogus"), std::string::npos);
  EXPECT_NE(err.find("Usage: vantolis"), std::string::npos);
}

TEST(CommandLine, TheCommandLineWinsOverHostIni) {
  // kAuto on the command line leaves the choice to the second argument; another value there
  // decides by itself.
  EXPECT_EQ(ChooseDisplay(DisplayChoice::kAuto, DisplayChoice::kAuto), DisplayChoice::kAuto);
  EXPECT_EQ(ChooseDisplay(DisplayChoice::kAuto, DisplayChoice::kTerminal),
            DisplayChoice::kTerminal);
  EXPECT_EQ(ChooseDisplay(DisplayChoice::kWindow, DisplayChoice::kTerminal),
            DisplayChoice::kWindow);
  EXPECT_EQ(ChooseDisplay(DisplayChoice::kTerminal, DisplayChoice::kWindow),
            DisplayChoice::kTerminal);
}

}  // namespace
}  // namespace vantolis
