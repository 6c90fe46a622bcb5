// The setup program's entry point: the command line, the host's disks and
// presenter, the run.

#include <iostream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/terminal_safe_text.h"
#include "host/disk_services.h"
#include "host/host_config.h"
#include "host/host_paths.h"
#include "host/presenter_factory.h"
#include "host/terminal_charset.h"
#include "setup/main_flow.h"
#include "setup/setup_run.h"

int main(int argc, char** argv) {
  using namespace vantolis;
  const CommandLine command_line = ParseCommandLine(argc, argv);
  if (const auto code = AnswerCommandLine(command_line, "setup", VANTOLIS_VERSION)) return *code;

  // host.ini beside the program says which directory each drive letter is.
  const std::string program_dir = ExecutableDirectory();
  const HostConfig config = LoadHostConfig(program_dir);
  std::string error;
  auto presenter =
      OpenPresenter(ChooseDisplay(command_line.display, config.display), error, "Vantolis setup");
  if (!presenter) {
    std::cerr << "setup: " << SafeForTerminal(error, LocaleCharset()) << '\n';
    return 1;
  }
  int code = 0;
  std::vector<std::string> path_problems;
  {
    // A drive given by a relative directory lies beside host.ini.
    HostDiskServices disks(config, HomeDirectoryOfUser(), program_dir);
    Console console(*presenter);
    SetupRun run(console, disks);
    try {
      code = RunSetup(run);
    } catch (const SessionClosed&) {
      // The window was closed, or the terminal went away: the run ends here.
      // vantolis.ini is written only whole, so nothing is left half done.
      code = 0;
    }
    path_problems = disks.path_problems();
  }
  presenter.reset();  // gives the terminal back
  const TerminalCharset charset = LocaleCharset();
  for (const std::string& line : config.bad_lines) {
    std::cerr << "setup: ignored " << SafeForTerminal(line, charset) << '\n';
  }
  for (const std::string& problem : path_problems) {
    std::cerr << "setup: " << SafeForTerminal(problem, charset) << '\n';
  }
  return code;
}
