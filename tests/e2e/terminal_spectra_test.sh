#!/usr/bin/env bash
# The four spectra of a fixture unknown in a real terminal without sixel or
# the graphics protocol (tmux): each picture is Braille dots with its texts
# as characters, so the title, the axis numbers, the unit, the peak labels
# and the prompt (and after F2 the help line) are read as text, in an
# 80 x 25 pane and in a 160 x 50 one, where the picture fills the pane.
# Usage: terminal_spectra_test.sh PATH/TO/vantolis PATH/TO/namekey
set -euo pipefail
program=$1
namekey=$2
source "$(dirname "$0")/tmux_lib.sh"

# Unknown 60 (an advanced one, so its data box offers all four spectra),
# its data one character a value (the code less 32) except the mass
# spectrum's m/z, which is the code itself.
fixture_spectrum() {
  [[ $2 == 60 ]] || { case $1 in 2) crlf "" "" "" "" ;; 3 | 15) crlf "" ;; 8) crlf "" "" ;; esac; return; }
  local flat255 flat250 flat116
  flat255=$(printf '~%.0s' $(seq 1 255))
  flat250=${flat255:0:250}
  flat116=${flat255:0:116}
  case $1 in
    # Proton: a flat trace with one dip, and the integral labels 23 (at x 61,
    # y 56) and 39 (at x 211).
    2) crlf "${flat255:0:100}****${flat255:0:151}" "$flat255" "${flat116}2(7d(G" "" ;;
    # Mass: m/z 43 and 88 tall enough to be labelled, 45 (15 high) not.
    3) crlf "+~X~-/" ;;
    # Infrared: a flat trace.
    8) crlf "$flat255" "$flat250" ;;
    # Carbon-13: 66 ppm a triplet, 20 ppm a quartet.
    15) crlf "bPt4~q" ;;
  esac
}
source "$(dirname "$0")/../session/tmux_fixture.sh"
unknown 60 "colourless liquid" "ETHYL ACETATE"
crlf "" TRUE 60 "" >"$dir/user.txt"
# A tmux built with sixel offers it in its answers, and the picture would be
# pixels, which capture-pane cannot read: the Braille picture is asked for.
printf 'pictures=braille\n' >"$dir/host.ini"

# The screen has a line matching the extended regular expression (bytes:
# $braille is the start of any Braille pattern, U+2800..U+28FF in UTF-8, and
# $apart a character that is no letter or digit, or the line's end).
braille=$'\xe2[\xa0-\xa3]'
apart='([^A-Za-z0-9]|^|$)'
# A picture reaches the pane row by row: the line may take a moment.
expect_line() {
  local waited=0
  until e2e_screen | LC_ALL=C grep -qE -- "$1"; do
    sleep 0.05
    waited=$((waited + 1))
    ((waited < 100)) || e2e_fail "$2 (no line matches: $1)"
  done
}

# Opens the highlighted entry once the hint shows it is item $1, checks the
# picture's texts (lines that must match, or with a leading ! must not), F2's
# help line, and leaves the picture with a key.
spectrum() {
  local item=$1 title=$2
  shift 2
  e2e_wait_for "Hint of item $item"
  e2e_keys Enter
  e2e_wait_for "$title"
  e2e_wait_for "to continue"  # the last row: the whole picture is out
  local pattern
  for pattern in "$@"; do
    if [[ $pattern == '!'* ]]; then
      e2e_screen | LC_ALL=C grep -qE -- "${pattern:1}" && e2e_fail "item $item shows ${pattern:1}"
    else
      expect_line "$pattern" "item $item at ${size}"
    fi
  done
  expect_line "Use F2 for help.* to continue" "the prompt of item $item"
  e2e_screen | LC_ALL=C grep -q "$braille" || e2e_fail "no Braille dots in the picture of item $item"
  e2e_keys F2
  e2e_wait_for "Result help of item $item."
  e2e_keys Space
  e2e_wait_for "F1 or right button-general information"
}

for size in "80 25" "160 50"; do
  read -r cols rows <<<"$size"
  e2e_tmux kill-server >/dev/null 2>&1 || true  # a fresh terminal for each size
  e2e_start "$cols" "$rows" tmux-256color
  crlf "" TRUE 60 "" >"$dir/user.txt"
  e2e_run "cd '$dir' && clear && ./vantolis --terminal; echo \"e2e-exit=\$?\""
  e2e_wait_for "Press a key"
  e2e_wait_for "A program from"
  e2e_keys Enter
  e2e_new_student "Anne"
  e2e_wait_for "You have unknown number 60"
  e2e_keys Enter  # the data box: items 9, 15, 11, 5, 6, 8, 3, 7, 13, 2, ...

  e2e_keys Down
  spectrum 15 "Carbon Nmr Spectrum" "\(Proton Decoupled\)" "^ *210 +200 +190" " 10 +0 *$" \
    "^ *ppm *$" "q = quartet" "$braille.* t .*$braille" "$braille.* q .*$braille"
  e2e_keys Down Down Down Down
  spectrum 8 "Infrared Spectrum" "4000 +3500 +3000" "1600 +1400" " 400 *$" "wavenumbers" \
    "Transmittance" "^ *100 *$braille" "^ *0 *$braille"
  e2e_keys Down
  spectrum 3 "Mass Spectrum" "^ *30 +40 +50" "220 +230 *$" "^ *m/z *$" "${apart}43$apart" \
    "$braille.*${apart}88$apart" "!${apart}45$apart"  # 45 is 15 high: no label
  e2e_keys Down Down Down
  spectrum 2 "Pmr Spectrum (60 MHz)" "^ *8 +7 +6 +5 +4 +3 +2 +1 +0 *$" "^ *ppm *$" \
    "${apart}23$apart.*${apart}39$apart" "Result of item 2 for unknown 60"

  e2e_keys Escape
  e2e_keys Right Right Right Right Right Enter  # Quit
  e2e_wait_for "Goodbye Anne."
  e2e_keys Enter
  e2e_wait_for "e2e-exit=0" 15
done
echo "terminal spectra: passed"
