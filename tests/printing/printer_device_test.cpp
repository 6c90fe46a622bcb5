// The printer device target over a named pipe: the bytes it gathers reach the
// reader whole and in order in a few writes, and a reader that stalls or
// leaves stops the job within the time limit.

#include "host/printer_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/printer_scripted.h"
#include "tutor/graphics/printers.h"
#include "tutor/graphics/screen_dump.h"

namespace vantolis {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kLimit_ms = 100;

IndexedImage Picture() {
  IndexedImage picture;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      if ((x * 3 + y * 5) % 7 == 0) picture.Set(x, y, 15);
    }
  }
  return picture;
}

// The readiness probe and an HP dump, as the tutor sends them for P.
IoResult DumpTo(PrinterPort& port) {
  PrinterPorts ports(&port, nullptr);
  DumpChannel channel(ports);
  channel.SetUp(1);
  if (!DumpPrinterReady(channel, 1)) return IoResult::kDeviceFault;
  return HpDump(channel, Picture());
}

std::string ExpectedDump() {
  ScriptedPrinterPort port;
  EXPECT_EQ(DumpTo(port), IoResult::kOk);
  return {port.bytes().begin(), port.bytes().end()};
}

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + i / 251) % 256);
  return bytes;
}

// Counts what the dump hands the port.
struct CountingPort : PrinterPort {
  explicit CountingPort(PrinterPort& port) : inner(port) {}
  std::uint8_t PrintByte(std::uint8_t byte) override {
    ++printed;
    return inner.PrintByte(byte);
  }
  std::uint8_t ReadStatus() override { return inner.ReadStatus(); }
  bool EndJob() override { return inner.EndJob(); }
  PrinterPort& inner;
  std::size_t printed = 0;
};

// The far end of the pipe, opened before the device so that the device finds
// a reader.
class FifoReader {
 public:
  FifoReader(const std::string& path, int pipe_bytes)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ >= 0 && pipe_bytes > 0) (void)::fcntl(fd_, F_SETPIPE_SZ, pipe_bytes);
  }
  ~FifoReader() {
    Finish();
    if (fd_ >= 0) ::close(fd_);
  }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  [[nodiscard]] bool ok() const { return fd_ >= 0; }

  // Reads in chunks of `chunk_bytes` on a thread; closes its end once it has
  // `leave_after_bytes` (0: reads to the end of the job).
  void StartDraining(std::size_t chunk_bytes, std::size_t leave_after_bytes = 0) {
    thread_ = std::thread([this, chunk_bytes, leave_after_bytes] {
      std::vector<char> chunk(chunk_bytes);
      for (;;) {
        pollfd waiting{fd_, POLLIN, 0};
        (void)::poll(&waiting, 1, 20);
        const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
        if (got > 0) {
          received_.append(chunk.data(), static_cast<std::size_t>(got));
          if (leave_after_bytes > 0 && received_.size() >= leave_after_bytes) {
            ::close(fd_);
            fd_ = -1;
            return;
          }
        } else if (got == 0 && job_ended_) {
          return;  // every writer has gone and nothing is left
        } else if (got == 0) {
          std::this_thread::sleep_for(milliseconds(1));  // between writers
        }
      }
    });
  }

  // What a reader that never reads has in its pipe, taken at once.
  std::string TakeWaiting() {
    std::string taken;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd_, chunk, sizeof chunk)) > 0)
      taken.append(chunk, static_cast<std::size_t>(got));
    return taken;
  }

  // After the job: everything the draining thread received.
  const std::string& Finish() {
    job_ended_ = true;
    if (thread_.joinable()) thread_.join();
    return received_;
  }

 private:
  int fd_;
  std::atomic<bool> job_ended_{false};
  std::string received_;
  std::thread thread_;
};

class PrinterDeviceOverFifo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vantolis-lp-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A new named pipe.
  std::string Fifo() {
    std::string path = (dir_ / ("lp" + std::to_string(fifos_++))).string();
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }

 private:
  fs::path dir_;
  int fifos_ = 0;
};

bool SigpipeBlockedOrPending() {
  sigset_t blocked;
  sigset_t pending;
  sigemptyset(&pending);
  (void)::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  (void)::sigpending(&pending);
  return sigismember(&blocked, SIGPIPE) == 1 || sigismember(&pending, SIGPIPE) == 1;
}

TEST_F(PrinterDeviceOverFifo, ADumpArrivesWholeAndInOrderInAFewWrites) {
  const std::string expected = ExpectedDump();
  ASSERT_EQ(expected.size(), 57131u);
  const std::string path = Fifo();
  FifoReader reader(path, 0);
  ASSERT_TRUE(reader.ok());
  reader.StartDraining(65536);
  PrinterDevice device(path);
  EXPECT_EQ(DumpTo(device), IoResult::kOk);
  EXPECT_TRUE(device.EndJob());
  EXPECT_EQ(reader.Finish(), expected);
  // 14 buffers of at most 4 KiB; a full pipe costs one more write each.
  const std::size_t buffers = (expected.size() + PrinterDevice::kDefaultBuffer_bytes - 1) /
                              PrinterDevice::kDefaultBuffer_bytes;
  EXPECT_GE(device.write_calls(), buffers);
  EXPECT_LE(device.write_calls(), 2 * buffers);
}

TEST_F(PrinterDeviceOverFifo, WritesLargerThanThePipeGoOutInPartsAndInOrder) {
  // A 16 KiB buffer through a 4 KiB pipe read 100 bytes at a time: every write
  // is partial or finds the pipe full.
  const std::string path = Fifo();
  FifoReader reader(path, 4096);
  ASSERT_TRUE(reader.ok());
  reader.StartDraining(100);
  PrinterDevice device(path, PrinterDevice::kDefaultStallTimeLimit_ms, 16384);
  const std::string job = Pattern(40000);
  for (const char c : job) {
    ASSERT_EQ(device.PrintByte(static_cast<std::uint8_t>(c)), printer_status::kIdle);
  }
  EXPECT_TRUE(device.EndJob());
  EXPECT_EQ(reader.Finish(), job);
  EXPECT_GE(device.write_calls(), job.size() / 4096);
}

TEST_F(PrinterDeviceOverFifo, ReadingTheStatusWritesOutWhatWasPrinted) {
  const std::string path = Fifo();
  FifoReader reader(path, 0);
  ASSERT_TRUE(reader.ok());
  PrinterDevice device(path);
  const std::string first = Pattern(100);
  for (const char c : first) {
    ASSERT_EQ(device.PrintByte(static_cast<std::uint8_t>(c)), printer_status::kIdle);
  }
  EXPECT_EQ(reader.TakeWaiting(), "");
  EXPECT_EQ(device.ReadStatus(), printer_status::kIdle);
  EXPECT_EQ(reader.TakeWaiting(), first);
  (void)device.PrintByte('\f');
  EXPECT_TRUE(device.EndJob());
  EXPECT_EQ(reader.TakeWaiting(), "\f");
  EXPECT_EQ(device.write_calls(), 2u);
}

// A reader that holds its end open but never reads: the pipe (4 KiB) fills and
// the device takes nothing more.
TEST_F(PrinterDeviceOverFifo, AStalledReaderCostsOneTimeLimitPerJob) {
  enum class Ending { kPrintOn, kReadStatus, kEndJob };
  struct Case {
    const char* name;
    std::size_t buffer_bytes;
    std::size_t bytes;  // printed before the ending; 0: until a byte fails
    Ending ending;
  } cases[] = {
      {"in the middle of a dump", 4096, 0, Ending::kPrintOn},
      {"after a partial write", 16384, 0, Ending::kPrintOn},
      {"at a status read", 4096, 5000, Ending::kReadStatus},
      {"at the end of the job", 4096, 5000, Ending::kEndJob},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Fifo();
    FifoReader reader(path, 4096);
    ASSERT_TRUE(reader.ok());
    PrinterDevice device(path, kLimit_ms, c.buffer_bytes);
    const auto start = SteadyClock::now();
    std::size_t printed = 0;
    std::uint8_t status = printer_status::kIdle;
    while ((status & printer_status::kSelected) != 0 && printed < 60000 &&
           (c.bytes == 0 || printed < c.bytes)) {
      status = device.PrintByte('x');
      if ((status & printer_status::kSelected) != 0) ++printed;
    }
    if (c.ending == Ending::kPrintOn) {
      EXPECT_EQ(status, printer_status::kTimeOut);
      EXPECT_GE(printed, 4096u);
      EXPECT_LT(printed, 60000u);
    } else {
      EXPECT_EQ(printed, c.bytes);
    }
    if (c.ending == Ending::kReadStatus) {
      EXPECT_EQ(device.ReadStatus() & printer_status::kSelected, 0);
    }
    // The rest of the job answers at once.
    for (int i = 0; i < 1000 && c.ending != Ending::kEndJob; ++i) {
      ASSERT_EQ(device.PrintByte('x'), printer_status::kTimeOut);
    }
    // A status read would write the rest out: at the end of the job it is
    // EndJob that meets the stall.
    if (c.ending != Ending::kEndJob) {
      EXPECT_EQ(device.ReadStatus() & printer_status::kSelected, 0);
    }
    EXPECT_FALSE(device.EndJob());
    const auto spent = SteadyClock::now() - start;
    EXPECT_GE(spent, milliseconds(kLimit_ms));
    EXPECT_LT(spent, milliseconds(kLimit_ms + 900));
    // Once the reader has caught up, the next job prints again.
    EXPECT_EQ(reader.TakeWaiting(), std::string(4096, 'x'));
    EXPECT_EQ(device.PrintByte('y'), printer_status::kIdle);
    EXPECT_TRUE(device.EndJob());
    EXPECT_EQ(reader.TakeWaiting(), "y");
  }
}

TEST_F(PrinterDeviceOverFifo, AReaderThatLeavesMidDumpStopsTheDump) {
  const std::string expected = ExpectedDump();
  const std::string path = Fifo();
  FifoReader reader(path, 4096);
  ASSERT_TRUE(reader.ok());
  reader.StartDraining(1000, /*leave_after_bytes=*/10000);
  PrinterDevice device(path, kLimit_ms);
  CountingPort counted(device);
  // The pipe's writes end with EPIPE; the program is not ended by SIGPIPE.
  EXPECT_EQ(DumpTo(counted), IoResult::kDeviceFault);
  EXPECT_EQ(device.PrintByte('x'), printer_status::kAbsent);
  EXPECT_LT(counted.printed, 10000u + 4096u + 2 * PrinterDevice::kDefaultBuffer_bytes);
  EXPECT_FALSE(device.EndJob());
  const std::string received = reader.Finish();
  EXPECT_GE(received.size(), 10000u);
  EXPECT_EQ(received, expected.substr(0, received.size()));
  EXPECT_FALSE(SigpipeBlockedOrPending());
  // Nobody reads the pipe any more: no printer.
  EXPECT_EQ(device.ReadStatus(), printer_status::kAbsent);
}

}  // namespace
}  // namespace vantolis
