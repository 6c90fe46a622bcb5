#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a request to enlarge it, wrapped at
# blanks to any width; once it is large enough the screen comes back and the
# program goes on. Keys typed while the screen is hidden wait for it.
# Usage: terminal_resize_test.sh PATH/TO/vantolis
set -euo pipefail
source "$(dirname "$0")/tmux_lib.sh"
program=$1

mkdir "$E2E_DIR/program"
cp "$program" "$E2E_DIR/program/vantolis"
e2e_start 70 20 tmux-256color
e2e_run "cd '$E2E_DIR/program' && ./vantolis --terminal; echo \"e2e-exit=\$?\""
e2e_wait_for "Please make this terminal at least 80 x 25 (it is 70 x 20)."
e2e_resize 100 30
e2e_wait_for "File vantolis.ini is not in the Vantolis directory"
e2e_wait_gone "Please make this terminal"
e2e_resize 79 30
e2e_wait_for "Please make this terminal at least 80 x 25 (it is 79 x 30)."
# Enter would end the program: typed blind, it waits for the screen.
e2e_keys Enter
sleep 0.5
e2e_screen | grep -qF "e2e-exit=" && e2e_fail "a key was acted on while the screen was hidden"
e2e_resize 30 30
e2e_wait_for "Please make this terminal at"
e2e_wait_for "least 80 x 25 (it is 30 x"
e2e_resize 80 25
e2e_wait_for "e2e-exit=0"
echo "terminal resize: passed"
