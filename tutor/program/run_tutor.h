#pragma once
// The tutor's run once its presenter is open: the host's services (the
// system clock and random source, the printers and the path map of host.ini)
// wired to the session, from start to end. The program's main and the
// benchmarks that start the tutor as a student does both run it.

#include <string>
#include <vector>

#include "common/console_presenter.h"
#include "host/host_config.h"
#include "tutor/session/closed_session.h"

namespace vantolis {

struct TutorRun {
  SessionOutcome outcome;
  // What the host could not do and the screen could not say: paths that map
  // nowhere, printer targets that could not be written.
  std::vector<std::string> problems;
};

// `program_dir` ends in "/"; `saved_directory` is made current again at the
// end. The presenter is given back (and with it the terminal) by the caller.
[[nodiscard]] TutorRun RunTutor(ConsolePresenter& presenter, const HostConfig& config,
                                const std::string& program_dir, const std::string& saved_directory);

// The current directory, "" when it cannot be read.
[[nodiscard]] std::string CurrentDirectory();

}  // namespace vantolis
