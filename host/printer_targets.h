#pragma once
// The printer targets host.ini names for LPT1 and LPT2:
//   /dev/...       a printer device (any text that is not one of the forms below)
//   file:PATH      raw bytes appended to a file
//   cups:QUEUE     one raw job per printout or dump through `lp`
//   png:DIR        the virtual printer: a PNG file per dump, a .txt file per text page
// PATH and DIR are relative to the program directory unless they begin with
// "/", or with "~/" for the home of the user running the program (so that a
// student who cannot write the program directory can still print).

#include <memory>
#include <string>
#include <string_view>

#include "common/printer_port.h"
#include "host/host_config.h"
#include "host/host_paths.h"

namespace vantolis {

// The target of one setting; `port_name` ("lpt1") names the virtual printer's files.
std::unique_ptr<PrinterPort> MakePrinterTarget(std::string_view setting,
                                               const std::string& program_dir_host,
                                               std::string_view port_name,
                                               const std::string& home_dir = {});

// Both ports of a host, owned for the run.
struct HostPrinters {
  std::unique_ptr<PrinterPort> lpt1;
  std::unique_ptr<PrinterPort> lpt2;

  [[nodiscard]] PrinterPorts Ports() const { return PrinterPorts(lpt1.get(), lpt2.get()); }
};

HostPrinters MakeHostPrinters(const HostConfig& config, const std::string& program_dir_host,
                              const std::string& home_dir = HomeDirectoryOfUser());

// A setting's path: kept when it begins with "/", in `home_dir` for "~/"
// (nothing, so never ready, without a home), else under the program directory.
std::string PrinterTargetPath(std::string_view path, const std::string& program_dir_host,
                              const std::string& home_dir = {});

}  // namespace vantolis
