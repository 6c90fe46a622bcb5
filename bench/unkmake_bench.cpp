// The data compiler: the spin-system calculation at the sizes the unknowns
// need, the proton trace, and the whole data build of the shipped sources.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/name_key.h"
#include "tools/unkmake/data_build.h"
#include "tools/unkmake/spectrum_traces.h"
#include "tools/unkmake/spin_system.h"

namespace {

using namespace vantolis::unkmake;

// A straight chain CH3(CH2)n-X at 60 MHz, J = 7 Hz between neighbours.
void Chain(int ch2_groups, std::vector<SpinGroup>& groups, std::vector<SpinCoupling>& couplings) {
  groups = {{54, 3, 1}};
  for (int k = 0; k < ch2_groups; ++k)
    groups.push_back({80.0 + 12 * k + (k + 1 == ch2_groups ? 120 : 0), 2, 1});
  for (std::size_t g = 0; g + 1 < groups.size(); ++g) couplings.push_back({g, g + 1, 7.0});
}

void BM_SpinChain(benchmark::State& state) {
  std::vector<SpinGroup> groups;
  std::vector<SpinCoupling> couplings;
  Chain(static_cast<int>(state.range(0)), groups, couplings);
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(SimulateSpinSystem(groups, couplings));
  state.SetLabel(std::to_string(3 + 2 * state.range(0)) + " protons");
}
BENCHMARK(BM_SpinChain)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_PhenylGroup(benchmark::State& state) {
  // Five aromatic protons, ortho 7.8, meta 1.3, para 0.6 Hz.
  const std::vector<SpinGroup> groups = {{482, 2, 1}, {445, 2, 1}, {451, 1, 1}};
  const std::vector<SpinCoupling> couplings = {{0, 1, 7.8}, {1, 2, 7.5}, {0, 2, 1.3}};
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(SimulateSpinSystem(groups, couplings));
}
BENCHMARK(BM_PhenylGroup)->Unit(benchmark::kMillisecond);

// The trace of a butyl chain's lines as the spin simulator gives them (the
// largest line sets of the unknowns), not of a made-up handful.
void BM_ProtonTrace(benchmark::State& state) {
  std::vector<SpinGroup> groups;
  std::vector<SpinCoupling> couplings;
  Chain(3, groups, couplings);
  std::vector<ProtonLine> lines;
  for (const auto& line : SimulateSpinSystem(groups, couplings))
    lines.push_back({line.frequency_hz / kProtonMHz, line.intensity, line.width_hz});
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(EncodeProtonSpectrum(lines, {}));
  state.SetLabel(std::to_string(lines.size()) + " lines");
}
BENCHMARK(BM_ProtonTrace)->Unit(benchmark::kMillisecond);

// The whole build into an empty directory each time, so every file is
// written (into a directory that already holds them, unchanged files are
// only compared).
void BM_DataBuild(benchmark::State& state) {
  const auto out = std::filesystem::temp_directory_path() / "unkmake-bench";
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(out);
    state.ResumeTiming();
    const auto result = BuildData(VANTOLIS_DATA_DIR, out.string(), vantolis::NameKey());
    if (!result.errors.empty()) state.SkipWithError(result.errors.front().c_str());
  }
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_DataBuild)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
