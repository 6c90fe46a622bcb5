#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: exactly the expected files (nothing
# in the prefix itself, nothing a run left in the stage), commands that are
# links into the program directory and start from there, stripped programs,
# the installed vantolis.ini keeping progress in the student's home, and a
# desktop entry that desktop-file-validate accepts.
# Usage: install_layout_test.sh BUILD_DIR STAGE_DIR
set -euo pipefail
build=$1
stage=$2
mapfile -t programs <"$build/staged-programs.txt"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantolis-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $1" >&2; exit 1; }


prefix="$scratch/root/usr/local"
cmake --install "$build" --prefix "$prefix" --strip >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }

declare -A command_of=([vantolis]=vantolis [setup]=vantolis-setup [kaldore]=kaldore)
expected=(
  share/applications/vantolis.desktop
  share/icons/hicolor/scalable/apps/vantolis.svg
  share/doc/vantolis/README.md share/doc/vantolis/NOTICE share/doc/vantolis/copyright
  lib/vantolis/vantolis.ini lib/vantolis/host.ini lib/vantolis/user.txt
  lib/vantolis/mainmenu.txt lib/vantolis/titles.txt lib/vantolis/cclasses.txt
)
for program in "${programs[@]}"; do
  expected+=("lib/vantolis/$program")
  if [[ -n "${command_of[$program]:-}" ]]; then
    expected+=("bin/${command_of[$program]}" "share/man/man1/${command_of[$program]}.1")
  fi
done
for unknown in "$stage"/unk[0-9][0-9].txt; do expected+=("lib/vantolis/${unknown##*/}"); done
[[ -f "$stage/vantolis.doc" ]] && expected+=(lib/vantolis/vantolis.doc)

diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the expected list (< expected, > installed)"
[[ -z $(find "$scratch/root" -mindepth 1 -maxdepth 2 ! -path "$scratch/root/usr" ! -path "$prefix") ]] ||
  fail "files outside the prefix"

# Commands: relative links into the program directory, no bare setup.
[[ ! -e "$prefix/bin/setup" ]] || fail "a bare setup is on the PATH"
for program in "${programs[@]}"; do
  command=${command_of[$program]:-}
  [[ -n "$command" ]] || continue
  link="$prefix/bin/$command"
  [[ -L "$link" && $(readlink "$link") == "../lib/vantolis/$program" ]] ||
    fail "bin/$command is not a relative link to the program directory"
  [[ -x "$link" ]] || fail "bin/$command does not lead to a program"
  if readelf -S "$prefix/lib/vantolis/$program" | grep -q '\.debug_info'; then
    fail "$program was installed with its debug information"
  fi
done
"$prefix/bin/vantolis" --version | grep -q "GNU General Public License, version 2 or later" ||
  fail "vantolis --version does not name the licence"
"$prefix/bin/vantolis-setup" --version | grep -q "^setup " || fail "vantolis-setup --version"

# The installed configuration: line 4 is the student's home, and printing goes
# there too; all else as staged.
[[ $(sed -n 4p "$prefix/lib/vantolis/vantolis.ini") == $'~/vantolis\r' ]] ||
  fail "the installed vantolis.ini does not keep progress in ~/vantolis"
cmp -s <(sed 4d "$prefix/lib/vantolis/vantolis.ini") <(sed 4d "$stage/vantolis.ini") ||
  fail "the installed vantolis.ini differs from the staged one beyond line 4"
grep -qx 'LPT1=png:~/vantolis/prints' "$prefix/lib/vantolis/host.ini" ||
  fail "the installed host.ini does not print into the student's home"
diff <(grep -v '^LPT1=' "$prefix/lib/vantolis/host.ini") <(grep -v '^LPT1=' "$stage/host.ini") ||
  fail "the installed host.ini differs from the staged one beyond LPT1"
[[ $(stat -c %a "$prefix/lib/vantolis/titles.txt") == 644 ]] || fail "data files are not 0644"

# The desktop entry and its icon.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vantolis.desktop" ||
    fail "desktop-file-validate refuses the desktop entry"
else
  echo "desktop-file-validate is not installed: entry not validated" >&2
fi
grep -qx 'Exec=vantolis --window' "$prefix/share/applications/vantolis.desktop" ||
  fail "the desktop entry does not start the window presenter"
grep -qx 'Icon=vantolis' "$prefix/share/applications/vantolis.desktop" || fail "no icon named"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/vantolis.svg" || fail "the icon is not SVG"
echo "install layout: passed"
