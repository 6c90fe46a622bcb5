#!/usr/bin/env bash
# The whole-process figures, each beside its baseline measured in the same run
# (a trivial ncurses program, a trivial SDL2 window, a trivial C++ program)
# and their ratio. Build first (the baselines are bench targets).
# Usage: bench/run.sh [BUILD_DIR] [--runs N] [--starts N] [--idle SECONDS] [--no-window] [--screenshots DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build}"
shift || true
for program in stage/vantolis stage/vantolis-window.so bench/bench_trivial_curses \
  bench/bench_trivial_window bench/bench_trivial_version tools/unkmake/unkmake; do
  [[ -e "$build/$program" ]] || { echo "bench/run.sh: $build/$program is missing: build first" >&2; exit 1; }
done
exec python3 "$here/whole_process.py" --build "$build" --source "$(dirname "$here")" "$@"
