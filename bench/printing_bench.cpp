// The screen dumps through the dump channel (128-byte flushes, a status per
// byte), the decoding of a dump by the virtual printer, and a whole dump to
// the virtual printer with its PNG file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
