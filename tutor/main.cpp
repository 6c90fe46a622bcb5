// The tutor's entry point: the host services, the presenter, the run.

#include <cstdio>
#include <string>
#include <vector>

#include "common/terminal_safe_text.h"
#include "host/cp437.h"
#include "host/host_config.h"
#include "host/host_paths.h"
#include "host/host_services.h"
#include "host/presenter_factory.h"
#include "host/terminal_charset.h"
#include "host/text_out.h"
#include "tutor/session/closed_session.h"
#include "tutor/session/tutor.h"

// Runs the tutor in a fixed order: settle the command line, open the display, hold the session,
// give the display back, then report on stderr.
int main(int argc, char** argv) {
  using namespace vantolis;
  const CommandLine command_line = ParseCommandLine(argc, argv);
  // A code here means the command line alone settled the run, so neither the configuration nor the
  // display is touched.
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
  // Declared outside the block below so that both outlive the services.
  std::vector<std::string> problems;
  SessionOutcome outcome;
  {
    HostServices services(config, program_dir);
    TutorHost host{*presenter,     services.clock, services.random,
                   services.paths, program_dir,    services.printers.Ports()};
    outcome = RunTutorSession(host, program_dir, CurrentDirectory());
    // Must be read before the closing brace destroys the services.
    problems = services.Problems();
  }
  // Comes before the first message below, because stderr may be the same terminal the presenter
  // was using.
  presenter.reset();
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
  // Known since the configuration was loaded, but held back until the display was closed.
  for (const std::string& line : config.bad_lines) {
    WriteText(stderr, {"vantolis: ignored ", SafeForTerminal(line, charset), "\n"});
  }
  for (const std::string& problem : problems) {
    WriteText(stderr, {"vantolis: ", SafeForTerminal(problem, charset), "\n"});
  }
  // The reports above do not change the exit code, which is the session's own.
  return outcome.exit_code;
}
