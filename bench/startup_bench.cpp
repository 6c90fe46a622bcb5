// Start-up to the first screen, through the scripted presenter: the tutor in
// a program directory without vantolis.ini, up to the message it shows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "host/scripted_presenter.h"
#include "tests/support/plain_paths.h"
#include "tutor/screen/tutor.h"
#include "tutor/session/main_sequence.h"

namespace vantolis {
namespace {

struct FixedClock : Clock {
  LocalTime Now() override { return {}; }
};
struct NoRandom : RandomSource {
  int Below(int) override { return 0; }
};

// Start-up over a program directory without vantolis.ini: it times the way
// to the fatal message, not to the welcome screen (bench/run.sh times that
// on the real program).
void BM_StartUpWithoutIniToItsMessage(benchmark::State& state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("vantolis-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  FixedClock clock;
  NoRandom random;
  for ([[maybe_unused]] auto _ : state) {
    ScriptedPresenter presenter;
    presenter.Enter();
    TutorHost host{presenter, clock, random, testing_support::PlainPaths(), dir.string() + "/"};
    Tutor tutor(host);
    tutor.settings.ProgramDir = dir.string() + "/";
    benchmark::DoNotOptimize(RunMainSequence(tutor));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUpWithoutIniToItsMessage);

}  // namespace
}  // namespace vantolis

BENCHMARK_MAIN();
