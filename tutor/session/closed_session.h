#pragma once
// The run as the program's main starts it: the main sequence, and what
// happens when the session is closed under it (the window closed, SIGTERM or
// SIGHUP): a student at work on an unknown keeps the work, as the quit item
// would save it but without the goodbye; at any other moment the run ends
// without writing.

#include <string>
#include <vector>

namespace vantolis {

struct Tutor;

struct SessionOutcome {
  int exit_code = 0;
  bool closed = false;       // the session was closed under the run
  bool save_failed = false;  // it was to be saved and user.txt could not be written
  std::string save_note;     // where the progress went when user.txt was replaced
  // When the run ended with a failure of its own (exit code 1), the lines that
  // were on the screen, so they can be said again once the screen is given back.
  std::vector<std::string> screen_lines;
};

SessionOutcome RunTutorSession(Tutor& tutor);

struct TutorHost;
// A fresh run over the host's services, as the program starts it: the program
// directory (ending in "/") and the directory to make current again at the end.
SessionOutcome RunTutorSession(TutorHost& host, const std::string& program_dir,
                               const std::string& saved_directory);

}  // namespace vantolis
