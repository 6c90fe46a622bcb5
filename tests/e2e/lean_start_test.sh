#!/usr/bin/env bash
# The programs load the window's libraries only when a window opens: neither
# vantolis nor setup names SDL2 (or the display and sound libraries it
# brings) among its own libraries; the window module does. Nor do they name
# libpng or libsixel, which are opened at the first picture that needs them. Without the
# module beside it, a window asked for is refused with a clear message, and
# --version still answers.
# Usage: lean_start_test.sh STAGE_DIR
set -euo pipefail
stage=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
command -v readelf >/dev/null || exit 77

for program in vantolis setup; do
  needed=$(readelf -d "$stage/$program" | grep NEEDED || true)
  if grep -Eiq 'SDL|X11|wayland|pulse|asound|GL' <<<"$needed"; then
    fail "$program loads display or sound libraries at start: $needed"
  fi
  if grep -Eiq 'png|sixel|libz' <<<"$needed"; then
    fail "$program loads picture libraries at start: $needed"
  fi
done
readelf -d "$stage/vantolis-window.so" | grep -q 'libSDL2' || fail "the window module does not name SDL2"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$stage/vantolis" "$scratch/"
"$scratch/vantolis" --version | grep -q '^vantolis ' || fail "--version did not answer"
status=0
"$scratch/vantolis" --window </dev/null >/dev/null 2>"$scratch/err" || status=$?
((status != 0)) || fail "a window without its module was not refused"
grep -q 'window module cannot be loaded' "$scratch/err" || fail "unclear message: $(cat "$scratch/err")"
echo "lean start: passed"
