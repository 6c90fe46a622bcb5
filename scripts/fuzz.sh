#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz and
# runs each for a fixed number of inputs from a fixed seed over a scratch copy
# of its seeds, so a run is repeatable and the seed corpus in the repository
# is never changed. A failing input is kept in build-fuzz/artifacts/.
#   scripts/fuzz.sh 200000 45       # what CI runs: 200000 inputs a target, at most 45 s each
#   scripts/fuzz.sh 1000000 0       # the long run: 10^6 inputs a target, no time cap
# Usage: scripts/fuzz.sh [RUNS [SECONDS [TARGET...]]]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-50000}"
seconds="${2:-30}"
shift $(($# < 2 ? $# : 2))
jobs="$(nproc)"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVANTOLIS_FUZZ=ON -DVANTOLIS_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target vantolis_fuzz_targets
mkdir -p build-fuzz/artifacts
targets=("$@")
((${#targets[@]})) || mapfile -t targets < build-fuzz/fuzz-targets.txt
for target in "${targets[@]}"; do
  [[ -n "$target" ]] || continue
  scratch="$(mktemp -d)"
  seeds=()
  [[ -d "tests/fuzz/corpus/$target" ]] && seeds=("tests/fuzz/corpus/$target")
  limit=""
  ((seconds > 0)) && limit=" (at most ${seconds}s)"
  echo "fuzzing $target: $runs inputs$limit"
  start_ms=$(($(date +%s%N) / 1000000))
  if ! build-fuzz/tests/fuzz/"$target" -seed=1 -runs="$runs" \
    -max_total_time="$seconds" -print_final_stats=0 \
    -artifact_prefix=build-fuzz/artifacts/"$target"- "$scratch" "${seeds[@]}" \
    >"$scratch.log" 2>&1; then
    tail -n 30 "$scratch.log" >&2
    echo "fuzz target $target failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  elapsed_ms=$(($(date +%s%N) / 1000000 - start_ms))
  echo "  $(tail -n 1 "$scratch.log") (${elapsed_ms} ms)"
  rm -rf "$scratch" "$scratch.log"
done
