#pragma once
// A printer device (/dev/lp0, /dev/usb/lp0, ...). The status byte comes from
// the kernel's LPGETSTATUS, in the bits of the BIOS printer service. Writes
// never wait past the byte time limit: a printer that takes nothing within it
// answers "time-out, not selected" for that byte and, at once, for the rest of
// the job, so a dump to a stalled printer ends quickly.

#include <cstdint>
#include <string>

#include "common/printer_port.h"

namespace vantolis {

class PrinterDevice : public PrinterPort {
 public:
  static constexpr int kDefaultByteTimeLimit_ms = 3000;

  explicit PrinterDevice(std::string path, int byte_time_limit_ms = kDefaultByteTimeLimit_ms);
  ~PrinterDevice() override;
  PrinterDevice(const PrinterDevice&) = delete;
  PrinterDevice& operator=(const PrinterDevice&) = delete;

  std::uint8_t PrintByte(std::uint8_t byte) override;
  std::uint8_t ReadStatus() override;
  // Closes the device, so that the next job finds a printer plugged in anew.
  bool EndJob() override;

 private:
  bool Open();
  void Close();
  std::uint8_t StatusOfOpenDevice();

  std::string path_;
  int byte_time_limit_ms_;
  int fd_ = -1;
  bool stalled_ = false;
  bool in_job_ = false;  // bytes printed since the last EndJob
};

// The raw status register of a parallel port (LPGETSTATUS on /dev/lpN) in BIOS
// bits: the acknowledge and error lines are active low in the register and
// reported inverted by the BIOS; the low three bits are unused.
[[nodiscard]] std::uint8_t BiosStatusFromParallel(int register_status);
// The port status of a USB printer (paper empty, select, not error); it has no
// busy or acknowledge line, so it is never busy.
[[nodiscard]] std::uint8_t BiosStatusFromUsb(int port_status);

}  // namespace vantolis
