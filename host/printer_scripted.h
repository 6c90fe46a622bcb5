#pragma once
// A printer port for tests: it keeps every byte it is handed, answers a
// status that can change after a given number of bytes (a printer that runs
// out of paper or is switched off in the middle of a dump), and keeps each
// job apart.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

#include "common/printer_port.h"

namespace vantolis {

class ScriptedPrinterPort : public PrinterPort {
 public:
  explicit ScriptedPrinterPort(std::uint8_t status = printer_status::kIdle) : status_(status) {}

  // The status from now on.
  void SetStatus(std::uint8_t status) { status_ = status; }
  // The status once `bytes_handed` bytes have been handed in all (the byte
  // that makes the count is answered with it).
  void ChangeStatusAt(std::size_t bytes_handed, std::uint8_t status) {
    changes_[bytes_handed] = status;
  }
  // The status from the n-th status read on (counting from 1): a printer
  // switched on or off between two print commands.
  void ChangeStatusAtRead(int read_number, std::uint8_t status) {
    read_changes_[read_number] = status;
  }
  // What EndJob answers.
  void SetJobsDelivered(bool delivered) { delivered_ = delivered; }

  std::uint8_t PrintByte(std::uint8_t byte) override;
  std::uint8_t ReadStatus() override;
  bool EndJob() override;

  // Every byte handed, across jobs.
  [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // The jobs ended so far, and the bytes of the one still open.
  [[nodiscard]] const std::vector<std::vector<std::uint8_t>>& jobs() const { return jobs_; }
  [[nodiscard]] const std::vector<std::uint8_t>& open_job() const { return open_job_; }
  [[nodiscard]] int status_reads() const { return status_reads_; }

 private:
  void ApplyChanges();

  std::uint8_t status_;
  std::map<std::size_t, std::uint8_t> changes_;
  std::map<int, std::uint8_t> read_changes_;
  bool delivered_ = true;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> open_job_;
  std::vector<std::vector<std::uint8_t>> jobs_;
  int status_reads_ = 0;
};

}  // namespace vantolis
