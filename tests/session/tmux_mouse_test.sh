#!/usr/bin/env bash
# The mouse in a real terminal: the terminal's mouse reports (SGR form, typed
# into the pane as the terminal would send them) move the highlight along the
# menu line, open a box with a click, choose a class and a test, dismiss the
# result, close the box with a click beside it, give help with the right
# button and quit with a click.
#
#   tmux_mouse_test.sh VANTOLIS NAMEKEY
set -euo pipefail
program=$1
namekey=$2
source "$(dirname "$0")/../e2e/tmux_lib.sh"
source "$(dirname "$0")/tmux_fixture.sh"
crlf Anne FALSE 0535 "" >"$dir/user.txt"

# Mouse reports: the pointer moved to a cell, a button pressed and released.
move() { e2e_type $'\e'"[<35;$1;$2M"; sleep 0.2; }
click() {
  local button=${3:-0}
  move "$1" "$2"
  e2e_type $'\e'"[<$button;$1;$2M"; sleep 0.2
  e2e_type $'\e'"[<$button;$1;$2m"; sleep 0.2
}
# Whether the cell's text on the row is drawn white on red (the highlight).
highlighted() { e2e_tmux capture-pane -e -p -t "$E2E_SESSION" | sed -n "$1p" | grep -qF $'\e[97m\e[41m'"$2"; }

e2e_start 80 25 tmux-256color
e2e_run "cd '$dir' && ./vantolis --terminal; echo \"e2e-exit=\$?\""
sleep 1
e2e_keys Enter  # the welcome picture
e2e_wait_for "Select an item from the menu line above by using"
e2e_wait_for "point and click the left button"
click 40 14     # a button ends the instructions too
e2e_wait_gone "Select an item from the menu line above by using"

# The highlight follows the pointer along the line.
move 20 3
e2e_wait_for "Hint of Tests"
highlighted 3 Tests || e2e_fail "Tests is not highlighted"
move 28 3
e2e_wait_for "Hint of Derivatives"

# A click on Tests opens the class box; a click on class 17 its tests; a click
# on item 40 its result, which a click dismisses.
click 20 3
e2e_wait_for "Class 17 Class 9"
click 19 5
e2e_wait_for "Item 40"
e2e_wait_gone "Class 17"
click 19 5
e2e_wait_for "Result of item 40 for unknown 05"
click 40 14
e2e_wait_gone "Result of item 40 for unknown 05"
e2e_wait_for "Item 53"  # the box is still open
click 40 12             # beside the entries: closes the box
e2e_wait_gone "Item 53"

# The right button on Quit: its help; a click dismisses it; a left click quits.
click 62 3 2
e2e_wait_for "Help on Quit."
click 40 14
e2e_wait_gone "Help on Quit."
click 62 3
e2e_wait_for "Goodbye Anne. Come back soon to continue solving more unknowns."
click 40 14
e2e_wait_for "e2e-exit=0"

line() { sed -n "$2p" "$dir/$1" | tr -d '\r'; }
[[ $(line user.txt 5) == "$(printf '0%.0s' $(seq 1 39))1$(printf '0%.0s' $(seq 1 59))" ]] ||
  e2e_fail "Obtained: $(line user.txt 5)"
[[ $(line user.txt 11) == 000000001 ]] || e2e_fail "MenuHelpUsed: $(line user.txt 11)"
echo "terminal mouse: passed"
