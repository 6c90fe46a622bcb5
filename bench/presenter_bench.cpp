// What the presenters do per picture and per burst of input: sixel encoding
// (640 x 480 after stretching), half blocks and Braille cells for a terminal, and the
// decoding of typed keys and mouse motion.
#include <benchmark/benchmark.h>

#include <string>

#include "host/cell_picture.h"
#include "host/key_decoder.h"
#include "host/sixel.h"
#include "host/terminal_picture.h"

namespace vantolis {
namespace {

IndexedImage PlotLikePicture() {
  // Mostly black with a frame, a trace and some filled areas, like a spectrum.
  IndexedImage picture;
  for (int x = 0; x < kGraphicsWidth; ++x) {
    picture.Set(x, 20, 15);
    picture.Set(x, 300, 15);
    picture.Set(x, 150 + (x * 7 % 120), 14);
  }
  for (int y = 320; y < 349; ++y) {
    for (int x = 100; x < 540; ++x) picture.Set(x, y, 1);
  }
  return picture;
}

void BM_EncodeSixel(benchmark::State& state) {
  const IndexedImage picture = PlotLikePicture();
  std::size_t bytes = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::string sixel = EncodeSixel(picture);
    bytes = sixel.size();
    benchmark::DoNotOptimize(sixel.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeSixel)->Unit(benchmark::kMillisecond);

void BM_HalfBlocks80x25(benchmark::State& state) {
  const IndexedImage picture = PlotLikePicture();
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(ToCells(picture, {}, CellStyle::kHalfBlocks, 80, 25).cells.data());
}
BENCHMARK(BM_HalfBlocks80x25)->Unit(benchmark::kMillisecond);

// Braille cells with a plot's worth of texts laid over them; arg: terminal width.
void BM_BrailleWithTexts(benchmark::State& state) {
  const IndexedImage picture = PlotLikePicture();
  TextRuns runs;
  for (int k = 0; k < 30; ++k) runs.push_back({k * 20, 266, 16, 8, 15, false, "10"});
  runs.push_back({4, 291, 320, 8, 11, false, "Caption text of forty characters in all."});
  runs.push_back({157, 336, 320, 8, 12, false, "Use F2 for help or other key to continue"});
  const int cols = static_cast<int>(state.range(0));
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(
        ToCells(picture, runs, CellStyle::kBraille, cols, cols * 25 / 80).cells.data());
}
BENCHMARK(BM_BrailleWithTexts)->Arg(80)->Arg(160)->Unit(benchmark::kMillisecond);

void BM_DecodeTypingAndMotion(benchmark::State& state) {
  std::string bytes;
  for (int i = 0; i < 100; ++i) {
    bytes += "abc\x1bOP\x1b[A\xc3\xa9";
    bytes += "\x1b[<35;" + std::to_string(i % 80 + 1) + ";12M";
  }
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(DecodeTerminalInput(bytes).size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeTypingAndMotion);

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
