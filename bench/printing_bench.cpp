// The screen dumps through the dump channel (128-byte flushes, a status per
// byte), the decoding of a dump by the virtual printer, a whole dump to the
// virtual printer with its PNG file, and a dump through the printer device
// target into a pipe.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "host/printer_device.h"
#include "host/printer_scripted.h"
#include "host/printer_stream_decoder.h"
#include "host/virtual_printer.h"
#include "tutor/graphics/screen_dump.h"

namespace vantolis {
namespace {

IndexedImage Picture() {
  IndexedImage picture;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      if ((x * 3 + y * 5) % 7 == 0) picture.Set(x, y, 15);
    }
  }
  return picture;
}

// A port that keeps nothing: the cost measured is the dump's own.
struct NullPort : PrinterPort {
  std::uint8_t PrintByte(std::uint8_t) override { return printer_status::kIdle; }
  std::uint8_t ReadStatus() override { return printer_status::kIdle; }
  bool EndJob() override { return true; }
};

void Dump(DumpChannel& channel, const IndexedImage& picture, int type) {
  channel.SetUp(1);
  (void)DumpPrinterReady(channel, 1);
  if (type == 0) (void)HpDump(channel, picture);
  if (type == 1) (void)EpsonDump(channel, picture, kEpson8PinMode);
  if (type == 2) (void)EpsonDump(channel, picture, kEpson24PinMode);
}

void BM_ScreenDump(benchmark::State& state) {
  const IndexedImage picture = Picture();
  NullPort port;
  PrinterPorts ports(&port, nullptr);
  DumpChannel channel(ports);
  for ([[maybe_unused]] auto _ : state) Dump(channel, picture, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ScreenDump)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

std::string DumpBytes(int type) {
  ScriptedPrinterPort port;
  PrinterPorts ports(&port, nullptr);
  DumpChannel channel(ports);
  Dump(channel, Picture(), type);
  return {port.bytes().begin(), port.bytes().end()};
}

void BM_DecodeDump(benchmark::State& state) {
  const std::string job = DumpBytes(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(DecodePrinterJob(job));
}
BENCHMARK(BM_DecodeDump)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_VirtualPrinterPng(benchmark::State& state) {
  const std::string job = DumpBytes(static_cast<int>(state.range(0)));
  const auto dir =
      std::filesystem::temp_directory_path() / ("vantolis-bench-" + std::to_string(::getpid()));
  VirtualPrinter printer(dir.string(), "lpt1");
  for ([[maybe_unused]] auto _ : state) {
    for (const char c : job) (void)printer.PrintByte(static_cast<std::uint8_t>(c));
    (void)printer.EndJob();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_VirtualPrinterPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A named pipe standing in for a printer that takes everything at once: a
// thread drains it. The reader holds it open for reading and writing, so it
// never sees an end of file between jobs and the device can always open it.
class DrainedFifo {
 public:
  DrainedFifo()
      : path_(std::filesystem::temp_directory_path() /
              ("vantolis-bench-lp-" + std::to_string(::getpid()))) {
    std::filesystem::remove(path_);
    if (::mkfifo(path_.c_str(), 0600) != 0) return;
    fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    drain_ = std::thread([this] { Drain(); });
  }
  ~DrainedFifo() {
    stop_ = true;
    if (drain_.joinable()) drain_.join();
    if (fd_ >= 0) ::close(fd_);
    std::filesystem::remove(path_);
  }
  DrainedFifo(const DrainedFifo&) = delete;
  DrainedFifo& operator=(const DrainedFifo&) = delete;

  [[nodiscard]] bool ok() const { return fd_ >= 0; }
  [[nodiscard]] std::string path() const { return path_.string(); }
  [[nodiscard]] long bytes() const { return bytes_; }

 private:
  void Drain() {
    std::array<char, 65536> chunk{};
    while (!stop_) {
      pollfd waiting{fd_, POLLIN, 0};
      if (::poll(&waiting, 1, 10) <= 0) continue;
      const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
      if (got > 0) bytes_ += got;
    }
  }

  std::filesystem::path path_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<long> bytes_{0};
  std::thread drain_;
};

// An HP dump (57131 bytes and the readiness probe) as one job on the device.
void BM_DeviceDumpIntoFifo(benchmark::State& state) {
  const IndexedImage picture = Picture();
  DrainedFifo fifo;
  if (!fifo.ok()) {
    state.SkipWithError("no named pipe");
    return;
  }
  PrinterDevice device(fifo.path());
  PrinterPorts ports(&device, nullptr);
  DumpChannel channel(ports);
  for ([[maybe_unused]] auto _ : state) {
    Dump(channel, picture, 0);
    if (!device.EndJob()) state.SkipWithError("the job was not delivered");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the last bytes drained
  state.counters["writes_per_job"] = benchmark::Counter(static_cast<double>(device.write_calls()) /
                                                        static_cast<double>(state.iterations()));
  state.counters["bytes_per_job"] = benchmark::Counter(static_cast<double>(fifo.bytes()) /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DeviceDumpIntoFifo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
