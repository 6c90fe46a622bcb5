#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite:
# the fuzz targets (briefly) and then every CTest test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOLIS_WERROR=ON
cmake --build build -j"$jobs"

# A user's build: Release (-O3), where GCC finds warnings the developer build
# does not. Users build it without -Werror; CI holds it to the same standard.
# Only the programs and their data, so it stays cheap.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVANTOLIS_WERROR=ON -DVANTOLIS_BENCH=OFF
cmake --build build-release -j"$jobs" --target vantolis_programs

# The fuzz targets: a second build with clang (libFuzzer, ASan, UBSan) in
# build-fuzz. Each target runs a fixed number of inputs from a fixed seed over
# a scratch copy of its seeds, so a run is repeatable and the seed corpus in
# the repository is never changed. VANTOLIS_FUZZ_RUNS sets the inputs per
# target; VANTOLIS_FUZZ_SECONDS caps the time per target on a slow machine.
fuzz_runs="${VANTOLIS_FUZZ_RUNS:-50000}"
fuzz_seconds="${VANTOLIS_FUZZ_SECONDS:-30}"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTOLIS_FUZZ=ON -DVANTOLIS_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target vantolis_fuzz_targets
mkdir -p build-fuzz/artifacts
while read -r target; do
  [[ -n "$target" ]] || continue
  scratch="$(mktemp -d)"
  seeds=()
  [[ -d "tests/fuzz/corpus/$target" ]] && seeds=("tests/fuzz/corpus/$target")
  echo "fuzzing $target: $fuzz_runs inputs (at most ${fuzz_seconds}s)"
  if ! build-fuzz/tests/fuzz/"$target" -seed=1 -runs="$fuzz_runs" \
    -max_total_time="$fuzz_seconds" -print_final_stats=0 \
    -artifact_prefix=build-fuzz/artifacts/"$target"- "$scratch" "${seeds[@]}" \
    >"$scratch.log" 2>&1; then
    tail -n 30 "$scratch.log" >&2
    echo "fuzz target $target failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  tail -n 1 "$scratch.log"
  rm -rf "$scratch" "$scratch.log"
done < build-fuzz/fuzz-targets.txt

ctest --test-dir build --output-on-failure -j"$jobs"
