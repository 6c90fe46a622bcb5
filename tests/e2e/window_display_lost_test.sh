#!/usr/bin/env bash
# The display goes away under the tutor's window (the X server ends, a remote
# session drops) while a student is at work on an unknown: the run ends as
# SIGTERM ends it, user.txt saved without a goodbye, exit code 0.
# Usage: window_display_lost_test.sh STAGE_DIR
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
stage=$1

cp -a "$stage" "$X_DIR/program"
# A returning student with unknown 1 to work on.
printf 'Anne\r\nFALSE\r\n013060\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n1\r\n0\r\n' \
  >"$X_DIR/program/user.txt"
before=$(md5sum <"$X_DIR/program/user.txt")
x_start
x_launch "$X_DIR/program" ./vantolis --window
x_wait_window Vantolis
sleep 0.5
x_key Return  # past the welcome picture, to work on the unknown
sleep 1.5
kill -0 "$X_PID" 2>/dev/null || x_fail "the tutor ended before the display went"
kill "$X_SERVER"
wait "$X_SERVER" 2>/dev/null || true
X_SERVER=""
x_wait_exit 10
((X_STATUS == 0)) || x_fail "exit code $X_STATUS when the display went away"
[[ $(md5sum <"$X_DIR/program/user.txt") != "$before" ]] || x_fail "the run was not saved"
[[ $(sed -n 1p "$X_DIR/program/user.txt" | tr -d '\r') == Anne ]] || x_fail "user.txt lost the name"
[[ $(sed -n 16p "$X_DIR/program/user.txt" | tr -d '\r') == 2 ]] ||
  x_fail "user.txt run count: $(sed -n 16p "$X_DIR/program/user.txt")"
echo "window display lost: passed"
