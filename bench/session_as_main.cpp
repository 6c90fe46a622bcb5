#include "session_as_main.h"

#include <unistd.h>

#include <climits>

#include "host/host_config.h"
#include "host/host_paths.h"
#include "host/printer_targets.h"
#include "host/system_clock.h"
#include "tutor/session/tutor.h"

namespace vantolis::bench {

SessionOutcome RunSessionAsMainDoes(ConsolePresenter& presenter, const std::string& program_dir,
                                    const std::string& saved_directory) {
  SystemClock clock;
  ClockSeededRandom random;
  const HostConfig config = LoadHostConfig(program_dir);
  const HostPrinters printers = MakeHostPrinters(config, program_dir);
  const PathMap paths(config, HomeDirectoryOfUser(), program_dir);
  TutorHost host{presenter, clock, random, paths, program_dir, printers.Ports()};
  Tutor tutor(host);
  tutor.settings.ProgramDir = program_dir;
  tutor.run.SavedDirectory = saved_directory;
  return RunTutorSession(tutor);
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

}  // namespace vantolis::bench
