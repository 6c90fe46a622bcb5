#!/usr/bin/env bash
# Screenshots of the tutor's pictures as a terminal without sixel or the
# graphics protocol shows them (Braille dots, texts as characters): xterm on
# a private Xvfb display, the staged program directory with advanced unknown
# 60 assigned, so that all four spectra can be asked for. For docs/.
# Usage: scripts/terminal_pictures.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
build=${1:-build}
out=${2:-docs/terminal-pictures}
source "$(dirname "$0")/../tests/e2e/xvfb_lib.sh"
command -v xterm >/dev/null || { echo "xterm is not installed" >&2; exit 77; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

x_start
shots() {
  local cols=$1 rows=$2 size=$3 suffix=$4
  local dir=$X_DIR/program-$suffix
  cp -r "$build/stage" "$dir"
  printf '\r\nTRUE\r\n60\r\n' >"$dir/user.txt"
  x_launch "$dir" env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color \
    xterm -geometry "${cols}x${rows}" -fa 'DejaVu Sans Mono' -fs "$size" -u8 \
    -bg black -fg grey -T "vantolis-$suffix" -e ./vantolis --terminal
  x_wait_window "vantolis-$suffix"
  sleep 2
  x_shot "$out/welcome-$suffix.png"
  x_key Return
  sleep 0.5
  x_type "Anne"
  x_key Return
  sleep 0.5
  x_key Return  # the introduction
  sleep 0.5
  x_key Return  # the data box: 9, 15, 11, 5, 6, 8, 3, 7, 13, 2, ...
  sleep 0.5
  local name downs
  for spectrum in "carbon 1" "infrared 4" "mass 1" "proton 3"; do
    read -r name downs <<<"$spectrum"
    for ((i = 0; i < downs; i++)); do x_key Down; done
    x_key Return
    sleep 1.5
    x_key F2  # the help line
    sleep 1
    x_shot "$out/$name-$suffix.png"
    x_key space
    sleep 1
  done
  kill "$X_PID" 2>/dev/null || true
  wait "$X_PID" 2>/dev/null || true
  X_PID=""
}
shots 80 25 13 80x25
shots 160 50 7 160x50
ls -l "$out"
