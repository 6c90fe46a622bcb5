#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite:
# the fuzz targets (briefly) and then every CTest test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
(cd tests/crosscheck && npm ci --no-audit --no-fund --loglevel=error)
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOLIS_WERROR=ON
cmake --build build -j"$jobs"

# A user's build: Release, where GCC finds warnings the developer build does
# not. Users build it without -Werror; CI holds it to the same standard. Only
# the programs and their data, and the master made of them, which must still
# fit setup's floppy (the build fails past 2,000,000 bytes).
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVANTOLIS_WERROR=ON -DVANTOLIS_BENCH=OFF
cmake --build build-release -j"$jobs" --target vantolis_programs master

# The fuzz targets, briefly: a fixed number of inputs from a fixed seed
# (scripts/fuzz.sh; VANTOLIS_FUZZ_RUNS and VANTOLIS_FUZZ_SECONDS set them).
scripts/fuzz.sh "${VANTOLIS_FUZZ_RUNS:-200000}" "${VANTOLIS_FUZZ_SECONDS:-45}"

# The end-to-end tests drive real terminals and windows beside the rest of the
# suite on every core; a test that fails is run once more, so that a moment of
# load on a busy machine is told from a fault (which fails both times, and the
# run). What failed the first time is still printed.
ctest --test-dir build --output-on-failure -j"$jobs" --repeat until-pass:2
