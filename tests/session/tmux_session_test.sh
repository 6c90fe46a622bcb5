#!/usr/bin/env bash
# One tutoring session in a real terminal, from the start of the program to a
# correct name: the welcome picture, the introduction and the given name, the
# instructions, two results from the data box, the naming, the celebration,
# the next unknown, and the quit that saves. The program directory is made
# here, small: a catalogue, a user.txt for a new student and two unknowns.
#
#   tmux_session_test.sh VANTOLIS NAMEKEY
set -euo pipefail
program=$1
namekey=$2
source "$(dirname "$0")/../e2e/tmux_lib.sh"

dir="$E2E_DIR/program"
mkdir -p "$dir"
cp "$program" "$dir/vantolis"

# Lines from the arguments, each ended by CR LF.
crlf() { printf '%s\r\n' "$@"; }

ini=()
for n in $(seq 1 32); do ini+=("describes the next line"); done
set_ini() { ini[$(($1 - 1))]=$2; }
set_ini 4 ""; set_ini 6 29; set_ini 8 59; set_ini 10 70; set_ini 12 TRUE
set_ini 16 4; set_ini 18 4; set_ini 22 TRUE; set_ini 24 FALSE; set_ini 26 ""
set_ini 29 ""; set_ini 31 TRUE
crlf "${ini[@]}" >"$dir/vantolis.ini"

{
  crlf "How to identify an unknown." "Ask for data from the menus."
  for title in Properties Tests Derivatives Identify Options Quit Review "Explained review" \
               Print "New name" "New user"; do
    crlf "$title" "Hint of $title" "Help on $title."
  done
} >"$dir/mainmenu.txt"
{
  for n in 1 2 3 4 5 6; do crlf header; done
  for i in $(seq 1 99); do
    crlf "Item $i" "Hint of item $i" "Help on item $i." "General first $i." "Precluded $i." 0
  done
} >"$dir/titles.txt"
for c in $(seq 1 17); do crlf "Class $c" "Hint of class $c" "Help on class $c."; done \
  >"$dir/cclasses.txt"

# unkNN.txt: results, the spectra's data, the lists, scrambled names.
unknown() {
  local nn=$1 description=$2 name=$3
  {
    for i in $(seq 1 60); do
      crlf "Result of item $i for unknown $nn"
      case $i in
        2) crlf "" "" "" "" ;;
        3) crlf "" ;;
        8) crlf "" "" ;;
        15) crlf "" ;;
      esac
      crlf "#" "Result help of item $i."
    done
    crlf "$description" "0910" "" "#" 1
    "$namekey" "$name"
    crlf "organic compound" 0
  } >"$dir/unk$nn.txt"
}
unknown 05 "colourless liquid" ETHANOL
unknown 35 "white solid" "BENZOIC ACID"

crlf "" TRUE 0535 "" >"$dir/user.txt"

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
