# shellcheck shell=bash
# End-to-end driving of a program in a real terminal: tmux runs it detached,
# send-keys types, capture-pane reads the screen. Source this file from a test
# script (see README.md). Every test has its own tmux server (its own socket),
# so tests run in parallel and never touch a user's tmux; the server goes
# away when the script ends. Every wait has a timeout, so a test never hangs.
#
#   e2e_start COLS ROWS TERM      start a shell (bash, no rc files, prompt "$ ")
#                                 in a pane of COLS x ROWS with TERM inside
#   e2e_run 'shell command'       type the command and Enter at the prompt
#   e2e_keys KEY...               tmux send-keys names: Enter Escape F1 Up ...
#   e2e_type 'text'               literal text
#   e2e_wait_for 'text' [SECS]    until the screen shows the text (fails after
#                                 SECS, default 10, printing the screen)
#   e2e_wait_gone 'text' [SECS]   until it no longer shows
#   e2e_screen                    the screen as text now
#   e2e_flag NAME                 a tmux pane flag: alternate_on, mouse_any_flag,
#                                 cursor_flag, ... (1 or 0)
#   e2e_resize COLS ROWS          change the pane's size
#   e2e_fail 'why'                print the screen and fail the test
#   E2E_DIR                       a scratch directory, removed at the end

E2E_SOCKET="vantolis-e2e-$$-${RANDOM}"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vantolis-e2e.XXXXXX")
E2E_SESSION=e2e

# TMUX is dropped so that a test run from inside tmux starts its own server.
e2e_tmux() { env -u TMUX tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  rm -rf "$E2E_DIR" 2>/dev/null || true
}
trap e2e_cleanup EXIT

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_SESSION"; }

e2e_fail() {
  echo "FAILED: $1" >&2
  echo "--- screen ---" >&2
  e2e_screen >&2 || true
  echo "--------------" >&2
  exit 1
}

e2e_start() {
  local cols=$1 rows=$2 term=$3
  command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 77; }
  # HISTFILE is empty: a shell that the cleanup's kill-server ends writes no
  # .bash_history into E2E_DIR while the directory is being removed.
  e2e_tmux new-session -d -s "$E2E_SESSION" -x "$cols" -y "$rows" \
    "env -i HOME=\"$E2E_DIR\" HISTFILE= PATH=/usr/bin:/bin LANG=C.UTF-8 TERM=$term PS1='$ ' bash --norc --noprofile"
  e2e_tmux set-option -t "$E2E_SESSION" status off >/dev/null
  e2e_tmux set-option -s escape-time 0 >/dev/null
  e2e_resize "$cols" "$rows"
  e2e_wait_for '$' 5
}

e2e_resize() { e2e_tmux resize-window -t "$E2E_SESSION" -x "$1" -y "$2"; }

e2e_keys() { e2e_tmux send-keys -t "$E2E_SESSION" "$@"; }

e2e_type() { e2e_tmux send-keys -t "$E2E_SESSION" -l "$1"; }

e2e_run() {
  e2e_type "$1"
  e2e_keys Enter
}

e2e_wait_for() {
  local text=$1 limit=${2:-10} waited=0
  until e2e_screen | grep -qF -- "$text"; do
    sleep 0.05
    waited=$((waited + 1))
    ((waited < limit * 20)) || e2e_fail "the screen did not show: $text"
  done
}

e2e_wait_gone() {
  local text=$1 limit=${2:-10} waited=0
  while e2e_screen | grep -qF -- "$text"; do
    sleep 0.05
    waited=$((waited + 1))
    ((waited < limit * 20)) || e2e_fail "the screen still shows: $text"
  done
}

e2e_flag() { e2e_tmux display-message -p -t "$E2E_SESSION" "#{$1}"; }

# A new student at the name prompt gives NAME and passes the introduction: the
# tutor then shows the status of the first unknown.
e2e_new_student() {
  e2e_wait_for "What is your given name?"
  e2e_type "$1"
  e2e_keys Enter
  e2e_wait_for "Select an item from the menu line above by using"
  e2e_keys Enter
}
