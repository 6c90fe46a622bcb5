#pragma once
// A CUPS queue. The bytes of each printout or dump are gathered and, when the
// job ends, handed to the spooler as one raw job through `lp`, started without
// a shell. The queue is ready when `lp` is there and `lpstat` knows the queue;
// a missing queue, a missing `lp` and a spooler that does not answer within
// the time limit are a printer that is not ready.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/printer_port.h"

namespace vantolis {

struct CupsPrograms {
  std::string lp = "lp";
  std::string lpstat = "lpstat";
};

class PrinterCupsQueue : public PrinterPort {
 public:
  static constexpr int kDefaultTimeLimit_ms = 10000;
  // How long one answer of the spooler about the queue is trusted.
  static constexpr int kStatusLifetime_ms = 2000;
  // A job larger than this is not one of the tutor's.
  static constexpr std::size_t kMaxJobBytes = 16U * 1024U * 1024U;

  PrinterCupsQueue(std::string queue, CupsPrograms programs = {},
                   int time_limit_ms = kDefaultTimeLimit_ms);

  std::uint8_t PrintByte(std::uint8_t byte) override;
  std::uint8_t ReadStatus() override;
  bool EndJob() override;

  // Queue names CUPS accepts: printable, no blank, "/", "#", "\\", quote or
  // a leading "-" (which `lp` would take for an option).
  [[nodiscard]] static bool ValidQueueName(std::string_view queue);

 private:
  std::string queue_;
  CupsPrograms programs_;
  int time_limit_ms_;
  std::string job_;
  bool overflow_ = false;
  std::optional<std::uint8_t> status_;
  std::chrono::steady_clock::time_point status_time_{};
};

}  // namespace vantolis
