/*
 * Builds the host services as locals, hands them to a Tutor through a TutorHost, runs the session
 * and then collects what went wrong on the host side. The services are declared before the tutor
 * and so are destroyed after it.
 */
#include "tutor/program/run_tutor.h"

#include <unistd.h>

#include <climits>
#include <utility>

#include "host/host_paths.h"
#include "host/printer_targets.h"
#include "host/system_clock.h"
#include "tutor/session/tutor.h"

namespace vantolis {

TutorRun RunTutor(ConsolePresenter& presenter, const HostConfig& config,
                  const std::string& program_dir, const std::string& saved_directory) {
  SystemClock clock;
  ClockSeededRandom random;
  const std::string home = HomeDirectoryOfUser();  // one look-up in the user database
  const HostPrinters printers = MakeHostPrinters(config, program_dir, home);
  const PathMap paths(config, home, program_dir);
  TutorHost host{presenter, clock, random, paths, program_dir, printers.Ports()};
  Tutor tutor(host);
  tutor.settings.ProgramDir = program_dir;
  tutor.run.SavedDirectory = saved_directory;
  // Braced initialisers are evaluated left to right, so the path problems are collected after the
  // session has ended.
  TutorRun run{RunTutorSession(tutor), paths.problems()};
  // A printer target that could not be written: the screen showed only that
  // the printer was not ready.
  for (const auto& [name, port] :
       {std::pair{"LPT1", printers.lpt1.get()}, std::pair{"LPT2", printers.lpt2.get()}}) {
    // A null port is passed over, and so is one with an empty problem text.
    if (port != nullptr && !port->Problem().empty()) {
      run.problems.push_back(std::string(name) + " cannot print: " + port->Problem());
    }
  }
  return run;
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  // A path that does not fit the buffer makes getcwd fail too, and gives the empty string.
  if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
  return buffer;
}

}  // namespace vantolis
