#!/usr/bin/env bash
# The tutor in a real terminal, started from a program directory without
# vantolis.ini: the two lines of the fatal end, a wait for Enter (typed
# characters are echoed, é included), exit code 0, and the terminal exactly
# as it was (the shell's screen back, modes, mouse reports off, cursor shown).
# A line of host.ini that means nothing is named on standard error once the
# screen is given back.
# Usage: terminal_fatal_end_test.sh PATH/TO/vantolis [TERM [ARGUMENT]]
set -euo pipefail
source "$(dirname "$0")/tmux_lib.sh"
program=$1
term=${2:-tmux-256color}
argument=${3-"--terminal"}

mkdir "$E2E_DIR/program"
cp "$program" "$E2E_DIR/program/vantolis"
printf 'display=terminal\r\nno setting here\r\n' > "$E2E_DIR/program/host.ini"

e2e_start 80 25 "$term"
e2e_run "cd '$E2E_DIR/program' && stty -g > before.txt && echo e2e-shell-before"
e2e_wait_for "e2e-shell-before"
e2e_run "./vantolis $argument; echo \"e2e-exit=\$?\"; stty -g > after.txt"
e2e_wait_for "File vantolis.ini is not in the Vantolis directory"
e2e_wait_for "Program now ends; press Enter to continue."
e2e_wait_gone "e2e-shell-before"
[[ $(e2e_flag alternate_on) == 1 ]] || e2e_fail "the program did not take the alternate screen"

e2e_type "héllo"
e2e_keys F1 Up
e2e_wait_for "héllo"
sleep 0.3
e2e_screen | grep -qF "e2e-exit=" && e2e_fail "the program did not wait for Enter"

e2e_keys Enter
e2e_wait_for "e2e-exit=0"
e2e_wait_for "e2e-shell-before"
e2e_wait_for "vantolis: ignored host.ini line 2: no setting here"
[[ $(e2e_flag alternate_on) == 0 ]] || e2e_fail "the alternate screen was left on"
[[ $(e2e_flag mouse_any_flag) == 0 ]] || e2e_fail "mouse reports were left on"
[[ $(e2e_flag cursor_flag) == 1 ]] || e2e_fail "the cursor was left hidden"
sleep 0.2
cmp -s "$E2E_DIR/program/before.txt" "$E2E_DIR/program/after.txt" ||
  e2e_fail "the terminal modes differ: $(cat "$E2E_DIR/program/before.txt") / $(cat "$E2E_DIR/program/after.txt")"
echo "terminal fatal end: passed"
