#!/usr/bin/env bash
# One tutoring session in a real terminal, from the start of the program to a
# correct name: the welcome picture, the introduction and the given name, the
# instructions, two results from the data box, the naming, the celebration,
# the next unknown, and the quit that saves. The program directory is the
# small one of tmux_fixture.sh.
#
#   tmux_session_test.sh VANTOLIS NAMEKEY
set -euo pipefail
program=$1
namekey=$2
source "$(dirname "$0")/../e2e/tmux_lib.sh"

source "$(dirname "$0")/tmux_fixture.sh"

e2e_start 80 25 tmux-256color
e2e_run "cd '$dir' && ./vantolis --terminal; echo \"e2e-exit=\$?\""

# The welcome picture (block characters in this terminal): any key ends it.
sleep 1
e2e_keys Enter
e2e_wait_for "What is your given name?"
e2e_wait_for "Since this is the first time that you have used this program here"
e2e_type "Anne"
e2e_keys Enter
e2e_wait_for "Select an item from the menu line above by using"
e2e_keys Enter
e2e_wait_for "You have unknown number 5, a colourless liquid."
e2e_wait_for "Properties   Tests   Derivatives   Identify   Options   Quit"

# The data box: item 9 (the first entry) and item 10 (the last).
e2e_keys Down
e2e_wait_for "Hint of item 9"
e2e_keys Enter
e2e_wait_for "Result of item 9 for unknown 05"
e2e_keys Enter
e2e_wait_gone "Result of item 9 for unknown 05"
e2e_keys Right Down Down Down Down Down
e2e_wait_for "Hint of item 10"
e2e_keys Enter
e2e_wait_for "Result of item 10 for unknown 05"
e2e_keys Enter
e2e_wait_gone "Result of item 10 for unknown 05"
e2e_keys Escape
e2e_wait_gone "Item 13"

# A wrong name, then the right one in small letters.
e2e_keys Right Right Right Enter
e2e_wait_for "Type the name exactly as in the text book and then press Enter."
e2e_type "methanol"
e2e_keys Enter
e2e_wait_for "Sorry this is not correct. Please keep trying."
e2e_keys Enter
e2e_wait_gone "Sorry this is not correct."
e2e_keys Enter
e2e_wait_for "Type the name exactly as in the text book and then press Enter."
e2e_type "ethanol"
e2e_keys Enter
e2e_wait_for "Congratulations Anne this is correct." 15
e2e_keys Enter
e2e_wait_for "More challenge awaits you Anne."
e2e_keys Enter
e2e_wait_for "You have unknown number 35, a white solid."

# Quit: item 6, from item 1 where the new unknown begins.
e2e_keys Left Enter
e2e_wait_for "Goodbye Anne. Come back soon to continue solving more unknowns."
e2e_keys Enter
e2e_wait_for "e2e-exit=0"

line() { sed -n "$2p" "$dir/$1" | tr -d '\r'; }
[[ $(line user.txt 1) == Anne ]] || e2e_fail "user.txt name: $(line user.txt 1)"
[[ $(line user.txt 2) == FALSE ]] || e2e_fail "user.txt FirstTime: $(line user.txt 2)"
[[ $(line user.txt 3) == 35 && $(line user.txt 4) == 05 ]] ||
  e2e_fail "user.txt lists: $(line user.txt 3) / $(line user.txt 4)"
[[ $(line user.txt 5) == "$(printf '0%.0s' $(seq 1 99))" ]] || e2e_fail "the new unknown is not fresh"
[[ $(wc -l <"$dir/unksdone.txt") == 14 ]] || e2e_fail "unksdone.txt is not one record"
[[ $(line unksdone.txt 1) == "05 ETHANOL" ]] || e2e_fail "log line 1: $(line unksdone.txt 1)"
[[ $(line unksdone.txt 2) == "000000001100$(printf '0%.0s' $(seq 1 87))" ]] ||
  e2e_fail "log line 2: $(line unksdone.txt 2)"
[[ $(line unksdone.txt 11) == 1 ]] || e2e_fail "log WrongNames: $(line unksdone.txt 11)"
echo "terminal session: passed"
