#pragma once
// A printer device (/dev/lp0, /dev/usb/lp0, ...). The status byte comes from
// the kernel's LPGETSTATUS, in the bits of the BIOS printer service.
//
// The tutor hands the printer one byte at a time, but on a USB printer every
// write() is a bus transfer, so the bytes are gathered and written out
// together: when the buffer is full, when the status is read and when the job
// ends. Each byte is answered with the status last read, which is read afresh
// at the start of a job and whenever the buffer has gone out.
//
// Writes never wait past the time limit: a printer that takes nothing for that
// long answers "time-out, not selected", and the rest of the job answers the
// same at once, so a job to a stalled printer costs one time limit at most. A
// printer that goes away (unplugged, a pipe whose reader has left) answers
// "not selected" for the rest of the job as well.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/printer_port.h"

namespace vantolis {

class PrinterDevice : public PrinterPort {
 public:
  // How long the printer may take nothing before the job gives up on it.
  static constexpr int kDefaultStallTimeLimit_ms = 3000;
  // A page of bytes: what the parallel printer driver takes in one write, and
  // at most one pipe write that is never split.
  static constexpr std::size_t kDefaultBuffer_bytes = 4096;

  explicit PrinterDevice(std::string path, int stall_time_limit_ms = kDefaultStallTimeLimit_ms,
                         std::size_t buffer_bytes = kDefaultBuffer_bytes);
  // Writes out what an unfinished job left buffered (within the time limit).
  ~PrinterDevice() override;
  PrinterDevice(const PrinterDevice&) = delete;
  PrinterDevice& operator=(const PrinterDevice&) = delete;

  std::uint8_t PrintByte(std::uint8_t byte) override;
  std::uint8_t ReadStatus() override;
  // Writes out the rest of the job and closes the device, so that the next job
  // finds a printer plugged in anew. False when the printer failed in the job.
  bool EndJob() override;

  // The write() calls made on the device so far, for measurements.
  [[nodiscard]] std::size_t write_calls() const { return write_calls_; }

 private:
  bool Open();
  void Close();
  std::uint8_t StatusOfOpenDevice();
  // Reads the status into last_status_; a device that has gone fails the job.
  void RefreshStatus();
  // Writes the buffer out; false when the job has failed.
  bool Flush();
  bool WriteOut(std::span<const std::uint8_t> bytes);
  void Fail(std::uint8_t status);

  std::string path_;
  int stall_time_limit_ms_;
  int fd_ = -1;
  bool in_job_ = false;  // bytes printed since the last EndJob
  std::uint8_t last_status_ = printer_status::kIdle;
  // What every byte of a failed job answers.
  std::optional<std::uint8_t> failure_;
  std::vector<std::uint8_t> buffer_;
  std::size_t buffered_ = 0;
  std::size_t write_calls_ = 0;
};

// The raw status register of a parallel port (LPGETSTATUS on /dev/lpN) in BIOS
// bits: the acknowledge and error lines are active low in the register and
// reported inverted by the BIOS; the low three bits are unused.
[[nodiscard]] std::uint8_t BiosStatusFromParallel(int register_status);
// The port status of a USB printer (paper empty, select, not error); it has no
// busy or acknowledge line, so it is never busy.
[[nodiscard]] std::uint8_t BiosStatusFromUsb(int port_status);

}  // namespace vantolis
