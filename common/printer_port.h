#pragma once
// The parallel printer service the tutor prints through, in the shape of the
// PC BIOS printer service: print a byte, read the status byte, on LPT1 (port
// 0) and LPT2 (port 1). Implementations: the host's printer targets (a device,
// a raw file, a CUPS queue, the virtual PNG printer) and a scripted one for
// tests. No host type appears here.

#include <array>
#include <cstdint>
#include <string>

namespace vantolis {

// The bits of a status byte.
namespace printer_status {
inline constexpr std::uint8_t kNotBusy = 0x80;
inline constexpr std::uint8_t kAcknowledge = 0x40;
inline constexpr std::uint8_t kOutOfPaper = 0x20;
inline constexpr std::uint8_t kSelected = 0x10;
inline constexpr std::uint8_t kIoError = 0x08;
inline constexpr std::uint8_t kTimeOut = 0x01;
// An idle printer: not busy and selected.
inline constexpr std::uint8_t kIdle = kNotBusy | kSelected;
// What a port without a printer answers: nothing selected, an error, a time-out.
inline constexpr std::uint8_t kAbsent = kIoError | kTimeOut;
}  // namespace printer_status

// One printer port's target. Every call returns within the target's time
// limits, whatever the printer does.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Prints one byte and answers the status after it.
  virtual std::uint8_t PrintByte(std::uint8_t byte) = 0;
  // The status now.
  virtual std::uint8_t ReadStatus() = 0;
  // A printout or a screen dump is complete: a spooling target hands the bytes
  // since the last job on as one job. False when they could not be handed on.
  virtual bool EndJob() = 0;
  // Why the target could not be written the last time it was not ready
  // ("/home/ann/vantolis/prints: Permission denied"), or nothing. The tutor's
  // screen has no room for it; the program says it after the screen.
  [[nodiscard]] virtual std::string Problem() const { return {}; }
};

// LPT1 and LPT2 by BIOS port number (0 and 1). Holds no target of its own; a
// port without a target (or any other number) has no printer.
class PrinterPorts {
 public:
  PrinterPorts() = default;
  PrinterPorts(PrinterPort* lpt1, PrinterPort* lpt2) : ports_{lpt1, lpt2} {}

  std::uint8_t PrintByte(int bios_port, std::uint8_t byte) {
    PrinterPort* port = At(bios_port);
    return port ? port->PrintByte(byte) : printer_status::kAbsent;
  }
  std::uint8_t ReadStatus(int bios_port) {
    PrinterPort* port = At(bios_port);
    return port ? port->ReadStatus() : printer_status::kAbsent;
  }
  bool EndJob(int bios_port) {
    PrinterPort* port = At(bios_port);
    return port ? port->EndJob() : false;
  }

 private:
  [[nodiscard]] PrinterPort* At(int bios_port) const {
    return bios_port == 0 || bios_port == 1 ? ports_[static_cast<std::size_t>(bios_port)] : nullptr;
  }
  std::array<PrinterPort*, 2> ports_{};
};

}  // namespace vantolis
