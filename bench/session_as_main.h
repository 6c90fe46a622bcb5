#pragma once
// The session as the program's main runs it once its presenter is open:
// host.ini read, the printers, the path map, the system clock and random
// source, then the session from start to end.

#include <string>

#include "common/console_presenter.h"
#include "tutor/session/closed_session.h"

namespace vantolis::bench {

// `program_dir` ends in "/"; `saved_directory` is made current again at the end.
SessionOutcome RunSessionAsMainDoes(ConsolePresenter& presenter, const std::string& program_dir,
                                    const std::string& saved_directory);

}  // namespace vantolis::bench
