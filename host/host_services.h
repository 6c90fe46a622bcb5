#pragma once
// The host's services for one run of the tutor: the system clock and a
// random source seeded from it, the user's home (looked up once in the user
// database), the printers and the path map of host.ini. The program's main
// gives them to the session; the benchmarks that start the tutor as a
// student does take the same.

#include <string>
#include <vector>

#include "host/host_config.h"
#include "host/host_paths.h"
#include "host/printer_targets.h"
#include "host/system_clock.h"

namespace vantolis {

struct HostServices {
  HostServices(const HostConfig& config, const std::string& program_dir);
  HostServices(const HostServices&) = delete;
  HostServices& operator=(const HostServices&) = delete;

  // What the host could not do and the screen could not say: paths that map
  // nowhere, printer targets that could not be written.
  [[nodiscard]] std::vector<std::string> Problems() const;

  SystemClock clock;
  ClockSeededRandom random;
  std::string home;
  HostPrinters printers;
  PathMap paths;
};

// The current directory, "" when it cannot be read.
[[nodiscard]] std::string CurrentDirectory();

}  // namespace vantolis
