#!/usr/bin/env bash
# Every way a signal ends the tutor in a terminal gives the terminal back:
# SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGPIPE and SIGXFSZ close the
# session in order (status 0), a crash (SIGSEGV, SIGABRT) dies of its signal. In each
# case the shell's screen, the terminal modes, the cursor and the mouse
# reports are as they were.
# Usage: terminal_signals_test.sh PATH/TO/vantolis
set -euo pipefail
source "$(dirname "$0")/tmux_lib.sh"
program=$1

mkdir "$E2E_DIR/program"
cp "$program" "$E2E_DIR/program/vantolis"
e2e_start 80 25 tmux-256color
# A script, not an interactive command list: bash drops the rest of an
# interactive list when its program dies of SIGINT.
cat > "$E2E_DIR/program/run.sh" <<'SCRIPT'
ulimit -c 0  # the crashes are on purpose: no core files
echo "e2e-before-$1"
bash -c 'echo $$ > pid.txt; exec ./vantolis --terminal'
echo "e2e-exit=$?"
stty -g > after.txt
SCRIPT
e2e_run "cd '$E2E_DIR/program' && stty -g > before.txt"

check_signal() {
  local signal=$1 status=$2
  e2e_run "clear; bash run.sh $signal"
  e2e_wait_for "Program now ends; press Enter to continue."
  kill "-$signal" "$(cat "$E2E_DIR/program/pid.txt")"
  e2e_wait_for "e2e-exit=" 5
  e2e_wait_for "e2e-exit=$status" 1
  e2e_wait_for "e2e-before-$signal" 1
  [[ $(e2e_flag alternate_on) == 0 ]] || e2e_fail "$signal: the alternate screen was left on"
  [[ $(e2e_flag mouse_any_flag) == 0 ]] || e2e_fail "$signal: mouse reports were left on"
  [[ $(e2e_flag cursor_flag) == 1 ]] || e2e_fail "$signal: the cursor was left hidden"
  sleep 0.2
  cmp -s "$E2E_DIR/program/before.txt" "$E2E_DIR/program/after.txt" ||
    e2e_fail "$signal: the terminal modes differ"
}

for signal in INT TERM HUP USR1 ALRM PIPE XFSZ; do check_signal "$signal" 0; done
check_signal SEGV 139
check_signal ABRT 134
echo "terminal signals: passed"
