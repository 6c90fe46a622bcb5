/*
 * Turns the printer settings of the host configuration into port objects. MakeHostPrinters calls
 * MakePrinterTarget once per port, which picks the class by the setting's prefix and resolves file
 * and directory paths through PrinterTargetPath.
 */
#include "host/printer_targets.h"

#include "host/printer_cups.h"
#include "host/printer_device.h"
#include "host/printer_file.h"
#include "host/virtual_printer.h"

namespace vantolis {

std::string PrinterTargetPath(std::string_view path, const std::string& program_dir_host,
                              const std::string& home_dir) {
  if (!path.empty() && path.front() == '/') return std::string(path);
  // With the home "/home/u", "~/out" becomes "/home/u/out". A lone "~" or "~name" does not match
  // and is taken as a name under the program directory.
  if (path.starts_with("~/")) {
    if (home_dir.empty()) return {};
    std::string base = home_dir;
    if (base.back() != '/') base.push_back('/');
    return base + std::string(path.substr(2));
  }
  std::string base = program_dir_host;
  // An empty program directory gets no slash, since that would turn a relative path into one from
  // the root.
  if (!base.empty() && base.back() != '/') base.push_back('/');
  return base + std::string(path);
}

std::unique_ptr<PrinterPort> MakePrinterTarget(std::string_view setting,
                                               const std::string& program_dir_host,
                                               std::string_view port_name,
                                               const std::string& home_dir) {
  auto rest = [&](std::string_view prefix) { return setting.substr(prefix.size()); };
  if (setting.starts_with("file:")) {
    return std::make_unique<PrinterFile>(
        PrinterTargetPath(rest("file:"), program_dir_host, home_dir));
  }
  if (setting.starts_with("cups:")) {
    return std::make_unique<PrinterCupsQueue>(std::string(rest("cups:")));
  }
  if (setting.starts_with("png:")) {
    return std::make_unique<VirtualPrinter>(
        PrinterTargetPath(rest("png:"), program_dir_host, home_dir), std::string(port_name));
  }
  // No prefix matched, so the whole setting, even an empty one, goes to the device port.
  return std::make_unique<PrinterDevice>(std::string(setting));
}

HostPrinters MakeHostPrinters(const HostConfig& config, const std::string& program_dir_host,
                              const std::string& home_dir) {
  HostPrinters printers;
  printers.lpt1 = MakePrinterTarget(config.lpt1, program_dir_host, "lpt1", home_dir);
  printers.lpt2 = MakePrinterTarget(config.lpt2, program_dir_host, "lpt2", home_dir);
  return printers;
}

}  // namespace vantolis
