#!/usr/bin/env bash
# One installation in a real terminal. The master disk is a RAM disk small
# enough to count as a floppy, holding the programs, the staged data files and
# the fixture vantolis.ini; host.ini on it maps A: to it and C: to a scratch
# hard-drive directory. setup copies the files to C:\vantolis (made on the
# way), the configuration editor changes two values, and the installed tutor
# then starts from its new directory.
# Usage: terminal_install_test.sh SETUP VANTOLIS STAGE_DIR
# Needs tmux and the right to mount a RAM disk (root); exit code 77 skips.
set -euo pipefail
source "$(dirname "$0")/../e2e/tmux_lib.sh"
setup_program=$1
tutor_program=$2
stage=$3
fixture="$(dirname "$0")/master"

floppy="$E2E_DIR/floppy"
hard="$E2E_DIR/hard"
mkdir -p "$floppy" "$hard"
# 1952 KiB = 1,998,848 bytes: not more than the 2,000,000 of a floppy.
if ! mount -t tmpfs -o size=1952k vantolis-master "$floppy" 2>/dev/null; then
  echo "cannot mount a RAM disk here" >&2
  exit 77
fi
trap 'e2e_tmux kill-server >/dev/null 2>&1 || true; umount "$floppy" 2>/dev/null || true; rm -rf "$E2E_DIR"' EXIT

# The master disk. Debug information is left behind so the programs fit.
strip -o "$floppy/setup" "$setup_program"
strip -o "$floppy/vantolis" "$tutor_program"
cp "$fixture/vantolis.ini" "$floppy/"
for name in cclasses.txt mainmenu.txt titles.txt user.txt; do
  if [[ -f "$stage/$name" ]]; then cp "$stage/$name" "$floppy/"; else echo "placeholder" > "$floppy/$name"; fi
done
shopt -s nullglob
unknowns=("$stage"/unk??.txt)
if ((${#unknowns[@]})); then cp "${unknowns[@]}" "$floppy/"; else echo "placeholder" > "$floppy/unk01.txt"; fi
echo "placeholder for the teacher's notes" > "$floppy/vantolis.doc"
printf 'A=%s\nC=%s\ndisplay=terminal\n' "$floppy" "$hard" > "$floppy/host.ini"

e2e_start 80 25 tmux-256color
e2e_run "cd '$floppy' && echo e2e-shell-ready"
e2e_wait_for "e2e-shell-ready"
e2e_run "./setup; echo \"e2e-exit=\$?\""
e2e_wait_for "This setup program is for use with the VANTOLIS program v4.2"
e2e_wait_for "Your choice is ?"
e2e_type "c"
e2e_wait_for "Give letter of floppy drive"
e2e_type "a"
e2e_wait_for "Give letter of hard drive" 15
e2e_type "c"
e2e_wait_for "Now making VANTOLIS subdirectory" 15
e2e_wait_for "Press any key to continue" 15
e2e_type " "
e2e_wait_for "Copy this file now (Y for yes) ?" 15
e2e_type "n"
e2e_wait_for "Will modify Vantolis.ini" 15
e2e_wait_for "Press any key to continue"
e2e_type " "
e2e_wait_for "Location of user.txt file was" 10
e2e_type "n"                        # user files stay beside the tutor
e2e_wait_for "To show the ID number of each unknown was FALSE"
e2e_type "y"
e2e_wait_for "Give either FALSE or TRUE"
e2e_type "true"
e2e_keys Enter
e2e_wait_for "Try again"            # values are compared exactly
e2e_type "TRUE"
e2e_keys Enter
e2e_wait_for "The setting for help about each result was 4"
e2e_type "y"
e2e_wait_for "Give new value (1-4)"
e2e_type "2"
e2e_keys Enter
e2e_wait_for "The setting for help at MainMenu was 3"
e2e_type "nnnnnn"
e2e_wait_for "Operation successful" 15
e2e_type " "
e2e_wait_for "e2e-exit=0"

installed="$hard/vantolis"
for name in cclasses.txt mainmenu.txt titles.txt vantolis vantolis.ini user.txt host.ini; do
  [[ -f "$installed/$name" ]] || e2e_fail "$name was not installed"
done
[[ -x "$installed/vantolis" ]] || e2e_fail "the installed tutor is not executable"
for name in setup vantolis.doc kaldore; do
  [[ ! -e "$installed/$name" ]] || e2e_fail "$name should have stayed on the master disk"
done
ls "$installed"/unk??.txt >/dev/null || e2e_fail "no unknown data file was installed"
line() { sed -n "$1p" "$installed/vantolis.ini" | tr -d '\r'; }
[[ $(line 12) == TRUE && $(line 16) == 2 && $(line 18) == 3 ]] || e2e_fail "vantolis.ini lines 12/16/18: $(line 12)/$(line 16)/$(line 18)"
[[ $(wc -l < "$installed/vantolis.ini") == 32 ]] || e2e_fail "vantolis.ini does not have 32 lines"
cmp -s <(sed -e 12d -e 16d "$installed/vantolis.ini") <(sed -e 12d -e 16d "$fixture/vantolis.ini") ||
  e2e_fail "vantolis.ini changed beyond lines 12 and 16"

# The installed tutor, started from elsewhere, finds its files in its own
# directory: it takes the screen and shows its first screen, not the message
# about a missing vantolis.ini.
e2e_run "cd / && clear && '$installed/vantolis' --terminal; echo \"e2e-tutor-exit=\$?\""
e2e_wait_gone "e2e-exit=0" 10
sleep 1.5
screen=$(e2e_screen)
if grep -qF "File vantolis.ini is not in the Vantolis directory" <<<"$screen"; then
  e2e_fail "the installed tutor did not find its vantolis.ini"
fi
if grep -qF "e2e-tutor-exit=" <<<"$screen" && ! grep -qF "e2e-tutor-exit=0" <<<"$screen"; then
  e2e_fail "the installed tutor failed"
fi
[[ $(tr -d ' \n' <<<"$screen") != "" ]] || e2e_fail "the installed tutor showed nothing"
echo "--- the installed tutor's first screen ---"
echo "$screen"
echo "terminal installation: passed"
