#include "host/host_services.h"

#include <unistd.h>

#include <climits>
#include <utility>

namespace vantolis {

HostServices::HostServices(const HostConfig& config, const std::string& program_dir)
    : home(HomeDirectoryOfUser()),
      printers(MakeHostPrinters(config, program_dir, home)),
      paths(config, home, program_dir) {}

std::vector<std::string> HostServices::Problems() const {
  std::vector<std::string> problems = paths.problems();
  // A printer target that could not be written: the screen showed only that
  // the printer was not ready.
  for (const auto& [name, port] :
       {std::pair{"LPT1", printers.lpt1.get()}, std::pair{"LPT2", printers.lpt2.get()}}) {
    if (port != nullptr && !port->Problem().empty()) {
      problems.push_back(std::string(name) + " cannot print: " + port->Problem());
    }
  }
  return problems;
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
  return buffer;
}

}  // namespace vantolis
