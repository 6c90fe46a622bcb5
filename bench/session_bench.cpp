// A tutoring session through the scripted console: what one keystroke costs
// on the menu line and in a pull-down box (the redraws it causes), and a whole
// run from the start to a correct name, files included.
#include <benchmark/benchmark.h>

#include "session_fixture.h"

namespace vantolis::session_test {
namespace {

// A whole scripted run of 500 keys: start-up, moves along the menu line or
// through the data box, then the quit with its save. The scripted presenter's
// waits return at once, so this is the tutor's own work for those keys, not
// key to screen (bench/run.sh times that on the real program).
void BM_ScriptedRunOf500Keys(benchmark::State& state) {
  const bool in_box = state.range(0) == 1;
  constexpr int kKeys = 500;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    SessionRun run;
    run.WriteAll();
    auto& p = run.presenter;
    p.Ret();
    if (in_box) p.Ret();
    for (int i = 0; i < kKeys; ++i) {
      if (in_box) {
        p.Down();
      } else {
        p.Right();
      }
    }
    // Then quit: from item 1 after the box, from item 3 after 500 moves right.
    if (in_box) {
      p.Esc().Left();
    } else {
      p.Right().Right().Right();
    }
    p.Ret().Ret();
    state.ResumeTiming();
    benchmark::DoNotOptimize(run.Run());
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
  state.SetLabel(in_box ? "data box, Down" : "menu line, Right");
}
BENCHMARK(BM_ScriptedRunOf500Keys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SessionToACorrectName(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    SessionRun run;
    run.WriteAll();
    auto& p = run.presenter;
    p.Ret().Ret();                                                               // the data box
    p.Ret().Ret().Right().Down().Down().Down().Down().Down().Ret().Ret().Esc();  // items 9, 10
    p.Right().Right().Right().Ret().Text("ethanol").Ret();                       // the name
    p.Ret().Ret();         // celebrated; next unknown
    p.Left().Ret().Ret();  // quit
    state.ResumeTiming();
    benchmark::DoNotOptimize(run.Run());
  }
}
BENCHMARK(BM_SessionToACorrectName)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantolis::session_test

BENCHMARK_MAIN();
