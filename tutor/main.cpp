// The tutor's entry point: the host services, the presenter, the run.

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "common/terminal_safe_text.h"
#include "host/cp437.h"
#include "host/host_config.h"
#include "host/host_paths.h"
#include "host/presenter_factory.h"
#include "host/printer_targets.h"
#include "host/system_clock.h"
#include "host/terminal_charset.h"
#include "host/text_out.h"
#include "tutor/session/closed_session.h"
#include "tutor/session/tutor.h"

namespace {

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
  return buffer;
}

// Runs the tutor on the presenter; the presenter is given back (and with it
// the terminal) before this returns.
vantolis::SessionOutcome RunTutor(std::unique_ptr<vantolis::ConsolePresenter> presenter,
                                  const vantolis::HostConfig& config,
                                  const std::string& program_dir,
                                  std::vector<std::string>& path_problems) {
  using namespace vantolis;
  SystemClock clock;
  ClockSeededRandom random;
  const std::string home = HomeDirectoryOfUser();  // one look-up in the user database
  const HostPrinters printers = MakeHostPrinters(config, program_dir, home);
  const PathMap paths(config, home, program_dir);
  TutorHost host{*presenter, clock, random, paths, program_dir, printers.Ports()};
  Tutor tutor(host);
  tutor.settings.ProgramDir = program_dir;
  tutor.run.SavedDirectory = CurrentDirectory();
  vantolis::SessionOutcome outcome = RunTutorSession(tutor);
  path_problems = paths.problems();
  // A printer target that could not be written: the screen showed only that
  // the printer was not ready.
  for (const auto& [name, port] :
       {std::pair{"LPT1", printers.lpt1.get()}, std::pair{"LPT2", printers.lpt2.get()}}) {
    if (port != nullptr && !port->Problem().empty()) {
      path_problems.push_back(std::string(name) + " cannot print: " + port->Problem());
    }
  }
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantolis;
  const CommandLine command_line = ParseCommandLine(argc, argv);
  if (const auto code = AnswerCommandLine(command_line, "vantolis", VANTOLIS_VERSION)) return *code;

  const std::string program_dir = ExecutableDirectory();
  const HostConfig config = LoadHostConfig(program_dir);
  std::string error;
  auto presenter = OpenPresenter(ChooseDisplay(command_line.display, config.display), error,
                                 "Vantolis", config.pictures);
  if (!presenter) {
    WriteText(stderr, {"vantolis: ", SafeForTerminal(error, LocaleCharset()), "\n"});
    return 1;
  }
  std::vector<std::string> path_problems;
  const SessionOutcome outcome = RunTutor(std::move(presenter), config, program_dir, path_problems);
  // The screen has been given back: now what could not be said on it, each
  // screen byte as the character it showed.
  const TerminalCharset charset = LocaleCharset();
  for (const std::string& line : outcome.screen_lines)
    WriteText(stderr, {Cp437ToText(line, charset), "\n"});
  if (outcome.save_failed) {
    WriteText(stderr, {"vantolis: the session was closed and user.txt could not be written\n"});
  }
  if (!outcome.save_note.empty()) {
    WriteText(stderr, {"vantolis: ", SafeForTerminal(outcome.save_note, charset), "\n"});
  }
  for (const std::string& line : config.bad_lines) {
    WriteText(stderr, {"vantolis: ignored ", SafeForTerminal(line, charset), "\n"});
  }
  for (const std::string& problem : path_problems) {
    WriteText(stderr, {"vantolis: ", SafeForTerminal(problem, charset), "\n"});
  }
  return outcome.exit_code;
}
