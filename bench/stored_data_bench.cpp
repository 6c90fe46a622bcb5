// The readers and writers of the stored files, over the staged program
// directory: how long start-up spends on them, and a save of user.txt (which
// flushes to disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "common/line_reader.h"
#include "common/name_key.h"
#include "common/text_writer.h"
#include "tutor/records/catalogue.h"
#include "tutor/records/load_unknown.h"
#include "tutor/records/progress_file.h"
#include "tutor/session/run_files.h"

namespace vantolis {
namespace {

const std::filesystem::path kStage = VANTOLIS_STAGE_DIR;

// A file that cannot be read gives an empty text, so the benchmark still runs but times a parse of
// no bytes.
std::string Staged(const char* name) {
  return ReadFileBytes((kStage / name).string()).value_or("");
}

void BM_ParseCatalogue(benchmark::State& state) {
  // The files are read before the loop, so the disk does not count in the time.
  const std::string menu = Staged("mainmenu.txt"), titles = Staged("titles.txt"),
                    classes = Staged("cclasses.txt");
  for ([[maybe_unused]] auto _ : state) {
    // A new catalogue for each pass, so no parse starts from entries left by the one before;
    // building and destroying it is timed too.
    Catalogue c;
    ParseMainMenu(c, menu);
    ParseTitles(c, titles);
    ParseClasses(c, classes);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_ParseCatalogue);

void BM_ParseUnknown(benchmark::State& state) {
  const std::string bytes = Staged("unk01.txt");
  for ([[maybe_unused]] auto _ : state) {
    UnknownData d;
    benchmark::DoNotOptimize(ParseUnknown(d, bytes, NameKey()));
  }
}
BENCHMARK(BM_ParseUnknown);

void BM_ParseAndFormatProgress(benchmark::State& state) {
  const std::string bytes = Staged("user.txt");
  for ([[maybe_unused]] auto _ : state) {
    UserProgress p;
    benchmark::DoNotOptimize(ParseProgress(p, bytes));
    benchmark::DoNotOptimize(FormatProgress(p));
  }
}
BENCHMARK(BM_ParseAndFormatProgress);

void BM_SaveProgressFile(benchmark::State& state) {
  // The process id keeps two runs at the same time from removing each other's files.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vantolis-bench-save-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "user.txt").string();
  // Formatted once outside the loop, so each pass times only the file replacement.
  const std::string bytes = FormatProgress(UserProgress{});
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(ReplaceFileAtomically(path, bytes));
  // The library may call this function several times while it settles the iteration count, so each
  // call makes its directory and clears it away here.
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveProgressFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
