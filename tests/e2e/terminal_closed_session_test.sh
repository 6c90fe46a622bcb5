#!/usr/bin/env bash
# SIGTERM, SIGHUP and Ctrl-C close the session in a real terminal: before the work on
# an unknown begins nothing is written; at work on an unknown user.txt is
# saved as the quit item saves it (no goodbye). Both end with exit code 0 and
# the terminal given back. Along the way: the welcome picture in Braille dots
# in colour, and the box characters of the name field.
# The program directory is the small one of tests/session/tmux_fixture.sh.
# Usage: terminal_closed_session_test.sh PATH/TO/vantolis PATH/TO/namekey
set -euo pipefail
program=$1
namekey=$2
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/../session/tmux_fixture.sh"

# A script, so that the program's pid is known (exec keeps it).
cat >"$dir/run.sh" <<'SCRIPT'
bash -c 'echo $$ > pid.txt; exec ./vantolis --terminal'
echo "e2e-exit=$?"
SCRIPT
e2e_start 80 25 tmux-256color

# 1. SIGTERM at the name prompt: nothing written.
e2e_run "cd '$dir' && clear && bash run.sh"
e2e_wait_for "⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀"
e2e_tmux capture-pane -p -e -t "$E2E_SESSION" | grep -q $'\e\\[96m\\|\e\\[106m' ||
  e2e_fail "no light cyan in the welcome picture"
e2e_keys Enter
e2e_wait_for "What is your given name?"
e2e_wait_for "╔═════════════════════╗"
before=$(md5sum <"$dir/user.txt")
kill -TERM "$(cat "$dir/pid.txt")"
e2e_wait_for "e2e-exit=0"
[[ $(md5sum <"$dir/user.txt") == "$before" ]] || e2e_fail "user.txt was written before any work"
[[ $(e2e_flag alternate_on) == 0 ]] || e2e_fail "the alternate screen was left on"

# 2. SIGHUP on the menu line, at work on unknown 5: the progress is saved.
e2e_run "clear && bash run.sh"
e2e_wait_for "⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀"
e2e_keys Enter
e2e_new_student "Anne"
e2e_wait_for "You have unknown number 5, a colourless liquid."
kill -HUP "$(cat "$dir/pid.txt")"
e2e_wait_for "e2e-exit=0"
e2e_screen | grep -qF "Goodbye" && e2e_fail "a goodbye was shown"
line() { sed -n "$2p" "$dir/$1" | tr -d '\r'; }
[[ $(line user.txt 1) == Anne ]] || e2e_fail "user.txt name: $(line user.txt 1)"
[[ $(line user.txt 2) == FALSE ]] || e2e_fail "user.txt FirstTime: $(line user.txt 2)"
[[ $(e2e_flag mouse_any_flag) == 0 ]] || e2e_fail "mouse reports were left on"

# 3. A student's Ctrl-C at work on the unknown: saved as SIGTERM saves.
e2e_run "clear && bash run.sh"
e2e_wait_for "⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀"
e2e_keys Enter
e2e_wait_for "You have unknown number 5, a colourless liquid."
before=$(md5sum <"$dir/user.txt")
e2e_keys C-c
e2e_wait_for "e2e-exit=0"
[[ $(md5sum <"$dir/user.txt") != "$before" ]] || e2e_fail "Ctrl-C did not save the run"
[[ $(line user.txt 1) == Anne ]] || e2e_fail "user.txt name after Ctrl-C: $(line user.txt 1)"
[[ $(e2e_flag alternate_on) == 0 ]] || e2e_fail "Ctrl-C left the alternate screen on"
echo "terminal closed session: passed"
