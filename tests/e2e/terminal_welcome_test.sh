#!/usr/bin/env bash
# The welcome picture, which the terminal presenter writes whole past curses
# where the terminal allows, shows in tmux exactly as curses draws it: the
# same characters in the same colours, cell for cell. Curses draws it for a
# terminal like tmux's own but for the deferred wrap at the last column
# (no xenl): there a whole picture's last cell would scroll the screen.
# After the picture, curses draws the next screen whole and in its colours.
# Usage: terminal_welcome_test.sh STAGE_DIR
set -euo pipefail
stage=$1
source "$(dirname "$0")/tmux_lib.sh"
command -v tic >/dev/null && command -v infocmp >/dev/null || exit 77

cp -r "$stage" "$E2E_DIR/program"
terminfo="$E2E_DIR/terminfo"
infocmp -x tmux-256color | sed -e 's/^tmux-256color|/vantolis-nowrap|/' -e 's/\bxenl, //' \
  >"$E2E_DIR/nowrap.src"
tic -x -o "$terminfo" "$E2E_DIR/nowrap.src" 2>/dev/null
TERMINFO="$terminfo" infocmp -x vantolis-nowrap | grep -q xenl && e2e_fail "xenl was not taken out"

welcome() { # TERM: the welcome screen as tmux holds it, with its colours
  e2e_run "cd '$E2E_DIR/program' && clear && TERMINFO='$terminfo' TERM=$1 ./vantolis --terminal"
  e2e_wait_for "Press a key or click mouse to continue"
  e2e_wait_for "⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀"
  sleep 0.3  # the last lines after the title
  e2e_tmux capture-pane -p -e -t "$E2E_SESSION" >"$E2E_DIR/$1.screen"
}

e2e_start 80 25 tmux-256color
welcome tmux-256color
# Past the picture: the name screen in text, drawn by curses after the
# picture it did not write.
e2e_keys Enter
e2e_wait_for "What is your given name?"
e2e_screen | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' && e2e_fail "Braille dots left over on the name screen"
e2e_keys C-c
e2e_wait_for '$'

welcome vantolis-nowrap
cmp -s "$E2E_DIR/tmux-256color.screen" "$E2E_DIR/vantolis-nowrap.screen" || {
  diff "$E2E_DIR/vantolis-nowrap.screen" "$E2E_DIR/tmux-256color.screen" | head -20 >&2
  e2e_fail "the picture written whole differs from curses' drawing of it (< curses)"
}
grep -q $'\e\\[96m' "$E2E_DIR/tmux-256color.screen" || e2e_fail "no light cyan in the welcome picture"
echo "terminal welcome: passed"
