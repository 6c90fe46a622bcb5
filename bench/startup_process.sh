#!/usr/bin/env bash
# Whole-process timing: the real tutor started in a real terminal (a detached
# tmux pane, which answers the terminal queries as a terminal emulator does),
# in a program directory without vantolis.ini, until its first screen is on
# the pane. The time includes starting the pane and the polling of the screen
# (every 2 ms). Usage: bench/startup_process.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-20}"
dir="$(mktemp -d)"
socket="$dir/tmux.sock"
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
cp "$build/stage/vantolis" "$dir/"
# A session that stays, so the server lives across the runs.
tmux -S "$socket" new-session -d -s keep -x 80 -y 25 "sleep 3600"
total_ms=0
best_ms=0
for ((i = 1; i <= runs; i++)); do
  start=$(date +%s%N)
  tmux -S "$socket" new-session -d -s "run$i" -x 80 -y 25 "$dir/vantolis --terminal"
  until tmux -S "$socket" capture-pane -p -t "run$i" 2>/dev/null | grep -q 'Program now ends'; do
    sleep 0.002
  done
  took=$((($(date +%s%N) - start) / 1000000))
  tmux -S "$socket" send-keys -t "run$i" Enter
  total_ms=$((total_ms + took))
  if ((best_ms == 0 || took < best_ms)); then best_ms=$took; fi
done
echo "start-up to the first screen in a terminal, $runs runs: mean $((total_ms / runs)) ms," \
  "best $best_ms ms"
