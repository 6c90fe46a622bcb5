#include "host/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>
#include <utility>

namespace vantolis {
namespace {

// Only the parallel printer driver (major 6) and the USB printer driver
// answer LPGETSTATUS; they report different lines.
constexpr unsigned kUsbPrinterMajor = 180;  // USB_CHAR_MAJOR, usblp minors

bool SignalPending(int signal) {
  sigset_t pending;
  sigemptyset(&pending);
  return ::sigpending(&pending) == 0 && sigismember(&pending, signal) == 1;
}

// Holds SIGPIPE off this thread while it writes: a pipe whose reader has left
// then answers EPIPE, a printer gone, instead of ending the program. The signal
// such a write raised is taken back, unless one was pending already.
class SigpipeHeldOff {
 public:
  SigpipeHeldOff() : was_pending_(SignalPending(SIGPIPE)) {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    held_ = ::pthread_sigmask(SIG_BLOCK, &sigpipe_, &previous_) == 0;
  }
  ~SigpipeHeldOff() {
    if (!held_) return;
    if (!was_pending_ && SignalPending(SIGPIPE)) {
      const timespec at_once{};
      (void)::sigtimedwait(&sigpipe_, nullptr, &at_once);
    }
    (void)::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeHeldOff(const SigpipeHeldOff&) = delete;
  SigpipeHeldOff& operator=(const SigpipeHeldOff&) = delete;

 private:
  bool was_pending_;
  bool held_ = false;
  sigset_t sigpipe_{};
  sigset_t previous_{};
};

}  // namespace

std::uint8_t BiosStatusFromParallel(int register_status) {
  return static_cast<std::uint8_t>((register_status & 0xF8) ^ 0x48);
}

std::uint8_t BiosStatusFromUsb(int port_status) {
  std::uint8_t status = printer_status::kNotBusy;
  status |= static_cast<std::uint8_t>(port_status & 0x30);  // paper empty, select
  if ((port_status & 0x08) == 0) status |= printer_status::kIoError;
  return status;
}

PrinterDevice::PrinterDevice(std::string path, int stall_time_limit_ms, std::size_t buffer_bytes)
    : path_(std::move(path)),
      stall_time_limit_ms_(stall_time_limit_ms),
      buffer_(std::max<std::size_t>(buffer_bytes, 1)) {}

PrinterDevice::~PrinterDevice() {
  (void)Flush();
  Close();
}

// Opened without blocking: an absent or switched-off printer must not hold
// up the open itself.
bool PrinterDevice::Open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  // A terminal is never a printer: printer bytes sent to one would be taken
  // as the terminal's controls.
  if (fd_ >= 0 && ::isatty(fd_) == 1) Close();
  return fd_ >= 0;
}

void PrinterDevice::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::uint8_t PrinterDevice::StatusOfOpenDevice() {
  int raw = 0;
  if (::ioctl(fd_, LPGETSTATUS, &raw) == 0) {
    struct stat info {};
    if (::fstat(fd_, &info) == 0 && S_ISCHR(info.st_mode) &&
        ::major(info.st_rdev) == kUsbPrinterMajor) {
      return BiosStatusFromUsb(raw);
    }
    return BiosStatusFromParallel(raw);
  }
  if (errno == ENODEV || errno == EIO || errno == ENXIO) {
    Close();  // unplugged: the next call opens it afresh
    return printer_status::kAbsent;
  }
  // Something that takes bytes but tells nothing of itself (a pipe, a
  // character device of another kind): ready while it takes them.
  return printer_status::kIdle;
}

void PrinterDevice::RefreshStatus() {
  last_status_ = StatusOfOpenDevice();
  if (fd_ < 0) Fail(printer_status::kAbsent);
}

void PrinterDevice::Fail(std::uint8_t status) {
  failure_ = status;
  buffered_ = 0;
}

// Between jobs the device is not held open: a parallel printer device has
// one user at a time, and a spooler may want it.
std::uint8_t PrinterDevice::ReadStatus() {
  if (!in_job_) {
    if (!Open()) return printer_status::kAbsent;
    const std::uint8_t status = StatusOfOpenDevice();
    Close();
    return status;
  }
  // The status answers for every byte printed so far, so they go out first.
  if (Flush()) RefreshStatus();
  if (!failure_) return last_status_;
  // After a failure the printer's own lines, but never "selected".
  if (!Open()) return printer_status::kAbsent;
  return static_cast<std::uint8_t>(StatusOfOpenDevice() & ~printer_status::kSelected);
}

std::uint8_t PrinterDevice::PrintByte(std::uint8_t byte) {
  if (failure_) return *failure_;
  if (!in_job_) {
    in_job_ = true;
    if (!Open()) Fail(printer_status::kAbsent);
    if (!failure_) RefreshStatus();
    if (failure_) return *failure_;
  }
  buffer_[buffered_++] = byte;
  if (buffered_ == buffer_.size()) {
    if (Flush()) RefreshStatus();
    if (failure_) return *failure_;
  }
  return last_status_;
}

bool PrinterDevice::Flush() {
  if (failure_) return false;
  if (buffered_ == 0) return true;
  if (fd_ < 0) {
    Fail(printer_status::kAbsent);
    return false;
  }
  const std::size_t count = std::exchange(buffered_, 0);
  return WriteOut({buffer_.data(), count});
}

// Every byte, or the job fails. The time limit starts afresh whenever the
// device takes something, as it would for bytes sent one by one: a printer
// that is slow but working is never given up on.
bool PrinterDevice::WriteOut(std::span<const std::uint8_t> bytes) {
  using Clock = std::chrono::steady_clock;
  const auto limit = std::chrono::milliseconds(stall_time_limit_ms_);
  const SigpipeHeldOff sigpipe_held_off;
  auto deadline = Clock::now() + limit;
  bool poll_said_ready = false;
  while (!bytes.empty()) {
    ++write_calls_;
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(written));
      deadline = Clock::now() + limit;
      poll_said_ready = false;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) {
      const bool gone = errno == ENODEV || errno == ENXIO || errno == EPIPE;
      Close();
      Fail(gone ? printer_status::kAbsent : printer_status::kIoError);
      return false;
    }
    // Rounded up: the printer is given the whole time limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      Fail(printer_status::kTimeOut);
      return false;
    }
    // A device without poll support says it is ready at once; a short sleep
    // keeps the wait from spinning then.
    if (poll_said_ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pollfd waiting{fd_, POLLOUT, 0};
    poll_said_ready = ::poll(&waiting, 1, static_cast<int>(left.count())) > 0;
  }
  return true;
}

bool PrinterDevice::EndJob() {
  const bool delivered = Flush();
  failure_.reset();
  buffered_ = 0;
  in_job_ = false;
  Close();
  return delivered;
}

}  // namespace vantolis
