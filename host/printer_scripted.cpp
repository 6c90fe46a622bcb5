/*
 * Plays a printer whose status follows a script: each byte or status read is counted, and changes
 * due at that count are applied before the answer.
 */
#include "host/printer_scripted.h"

#include <utility>

namespace vantolis {

void ScriptedPrinterPort::ApplyChanges() {
  // With changes at 3 and 5 and 6 bytes handed, the one at 5 wins and both are dropped.
  const auto it = changes_.upper_bound(bytes_.size());
  if (it == changes_.begin()) return;
  status_ = std::prev(it)->second;
  changes_.erase(changes_.begin(), it);
}

std::uint8_t ScriptedPrinterPort::PrintByte(std::uint8_t byte) {
  bytes_.push_back(byte);
  open_job_.push_back(byte);
  ApplyChanges();
  return status_;
}

std::uint8_t ScriptedPrinterPort::ReadStatus() {
  ++status_reads_;
  // Byte changes go first, so a read change due now overrides them.
  ApplyChanges();
  const auto it = read_changes_.upper_bound(status_reads_);
  if (it != read_changes_.begin()) {
    status_ = std::prev(it)->second;
    read_changes_.erase(read_changes_.begin(), it);
  }
  return status_;
}

bool ScriptedPrinterPort::EndJob() {
  if (!open_job_.empty()) jobs_.push_back(std::move(open_job_));
  open_job_.clear();
  return delivered_;
}

}  // namespace vantolis
