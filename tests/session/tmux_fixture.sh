# shellcheck shell=bash
# The small program directory of the terminal session tests: the tutor, a
# vantolis.ini, a catalogue with plain generated texts ("Item 9", "Class 17",
# "Help on Quit."), a user.txt for a new student and two unknowns, 05 (named
# ETHANOL) and 35. Source it after tmux_lib.sh with $program and $namekey set;
# it leaves the directory in $dir, and `unknown NN description NAME` to write
# more unknowns.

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
# The data lines of spectrum item $1 (2, 3, 8, 15) of unknown $2: empty,
# unless the test defined fixture_spectrum before sourcing this file.
if ! declare -F fixture_spectrum >/dev/null; then
  fixture_spectrum() {
    case $1 in
      2) crlf "" "" "" "" ;;
      3) crlf "" ;;
      8) crlf "" "" ;;
      15) crlf "" ;;
    esac
  }
fi
unknown() {
  local nn=$1 description=$2 name=$3
  {
    for i in $(seq 1 60); do
      crlf "Result of item $i for unknown $nn"
      fixture_spectrum "$i" "$nn"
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

