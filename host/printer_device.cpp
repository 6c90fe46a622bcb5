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
#include <thread>

namespace vantolis {
namespace {

// Only the parallel printer driver (major 6) and the USB printer driver
// answer LPGETSTATUS; they report different lines.
constexpr unsigned kUsbPrinterMajor = 180;  // USB_CHAR_MAJOR, usblp minors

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

PrinterDevice::PrinterDevice(std::string path, int byte_time_limit_ms)
    : path_(std::move(path)), byte_time_limit_ms_(byte_time_limit_ms) {}

PrinterDevice::~PrinterDevice() {
  Close();
}

// Opened without blocking: an absent or switched-off printer must not hold
// up the open itself.
bool PrinterDevice::Open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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

// Between jobs the device is not held open: a parallel printer device has
// one user at a time, and a spooler may want it.
std::uint8_t PrinterDevice::ReadStatus() {
  if (!Open()) return printer_status::kAbsent;
  std::uint8_t status = StatusOfOpenDevice();
  if (stalled_) status = static_cast<std::uint8_t>(status & ~printer_status::kSelected);
  if (!in_job_) Close();
  return status;
}

std::uint8_t PrinterDevice::PrintByte(std::uint8_t byte) {
  if (stalled_) return printer_status::kTimeOut;
  if (!Open()) return printer_status::kAbsent;
  in_job_ = true;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(byte_time_limit_ms_);
  for (;;) {
    const ssize_t written = ::write(fd_, &byte, 1);
    if (written == 1) break;
    if (written < 0 && errno != EAGAIN && errno != EINTR) {
      const bool gone = errno == ENODEV || errno == ENXIO || errno == EPIPE;
      Close();
      stalled_ = true;
      return gone ? printer_status::kAbsent : static_cast<std::uint8_t>(printer_status::kIoError);
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      stalled_ = true;
      return printer_status::kTimeOut;
    }
    // Devices without poll support answer at once; the short sleep keeps the
    // wait from spinning.
    pollfd waiting{fd_, POLLOUT, 0};
    (void)::poll(&waiting, 1, static_cast<int>(std::min<long>(left.count(), 50)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return StatusOfOpenDevice();
}

bool PrinterDevice::EndJob() {
  const bool delivered = !stalled_;
  stalled_ = false;
  in_job_ = false;
  Close();
  return delivered;
}

}  // namespace vantolis
