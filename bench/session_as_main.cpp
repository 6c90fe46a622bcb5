/*
 * Builds the host services from the configuration in the program directory, joins them with the
 * caller's presenter in a TutorHost, runs one session on it and returns that session's outcome.
 */
#include "session_as_main.h"

#include "host/host_config.h"
#include "host/host_services.h"
#include "tutor/session/tutor.h"

namespace vantolis::bench {

SessionOutcome RunSessionAsMainDoes(ConsolePresenter& presenter, const std::string& program_dir,
                                    const std::string& saved_directory) {
  HostServices services(LoadHostConfig(program_dir), program_dir);
  TutorHost host{presenter,      services.clock, services.random,
                 services.paths, program_dir,    services.printers.Ports()};
  return RunTutorSession(host, program_dir, saved_directory);
}

}  // namespace vantolis::bench
