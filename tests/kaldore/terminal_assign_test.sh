#!/usr/bin/env bash
# kaldore and the tutor as a supervisor and students use them, in a real
# terminal: kaldore assign writes the progress files of a class into a copy of
# the staged program directory, and the tutor then starts from each of them
# (vantolis.ini pointing at that student's directory): the introduction, the
# given name, the status line naming the first assigned unknown, and the quit
# that saves. A second assign with the printed seed draws the same.
#   terminal_assign_test.sh STAGE_DIR
set -euo pipefail
stage=$1
source "$(dirname "$0")/../e2e/tmux_lib.sh"

program="$E2E_DIR/vantolis"
cp -r "$stage" "$program"
rm -f "$program/kaldore.dat" "$program/unksdone.txt"
printf 'ann,Ann\nbob,Bob\n# a late joiner below\nCarla Diaz\n' >"$E2E_DIR/class.txt"

"$program/kaldore" assign --class "$E2E_DIR/class.txt" --dir "$E2E_DIR/students/{login}" \
  >"$E2E_DIR/first.txt" || { cat "$E2E_DIR/first.txt"; exit 1; }
seed=$(sed -n 's/^seed \([0-9]*\) .*/\1/p' "$E2E_DIR/first.txt")
[[ -n $seed ]] || { echo "no seed printed" >&2; exit 1; }
"$program/kaldore" assign --dry-run --seed "$seed" --class "$E2E_DIR/class.txt" \
  --dir "$E2E_DIR/students/{login}" >"$E2E_DIR/again.txt"
# The record now holds the first draw, so compare with a fresh program directory.
rm "$program/kaldore.dat"
"$program/kaldore" assign --dry-run --seed "$seed" --class "$E2E_DIR/class.txt" \
  --dir "$E2E_DIR/students/{login}" >"$E2E_DIR/again.txt"
diff <(head -n 3 "$E2E_DIR/first.txt") <(head -n 3 "$E2E_DIR/again.txt") ||
  { echo "the seed did not repeat the draw" >&2; exit 1; }

e2e_start 80 25 tmux-256color
for login in ann bob carla-diaz; do
  dir="$E2E_DIR/students/$login"
  first=$(sed -n 3p "$dir/user.txt" | tr -d '\r' | cut -c1-2)
  # Line 4 of vantolis.ini: this student's directory.
  sed -i "4s|.*|$dir\r|" "$program/vantolis.ini"
  e2e_run "clear; cd '$program' && ./vantolis --terminal; echo \"e2e-exit-$login=\$?\""
  sleep 1
  e2e_keys Enter  # the welcome picture
  e2e_wait_for "Since this is the first time that you have used this program here"
  e2e_type "Kim"
  e2e_keys Enter
  e2e_wait_for "Select an item from the menu line above by using"
  e2e_keys Enter
  e2e_wait_for "You have unknown number $((10#$first)),"
  e2e_keys Left Enter
  e2e_wait_for "Goodbye Kim."
  e2e_keys Enter
  e2e_wait_for "e2e-exit-$login=0"
  [[ $(sed -n 2p "$dir/user.txt" | tr -d '\r') == FALSE ]] || e2e_fail "$login: user.txt not saved"
  [[ $(sed -n 1p "$dir/user.txt" | tr -d '\r') == Kim ]] || e2e_fail "$login: the name not saved"
done
echo "the tutor started from every progress file kaldore wrote"
