#!/usr/bin/env bash
# Installs what is needed, builds the programs, and starts the tutor for a
# demo student in a demo program directory (build-demo/program), a copy of
# the staged one, so the staged files stay clean. A second run goes on with
# the same student: the programs and data are refreshed, the student's
# user.txt, unksdone.txt and printouts are kept. --fresh starts a new one.
#   scripts/demo.sh [--fresh] [--terminal | --window]
set -euo pipefail
cd "$(dirname "$0")/.."
fresh=0
arguments=()
for argument in "$@"; do
  case "$argument" in
    --fresh) fresh=1 ;;
    *) arguments+=("$argument") ;;
  esac
done

scripts/install-deps.sh
# A user's build: Release, and a warning never stops it.
cmake -S . -B build-demo -DCMAKE_BUILD_TYPE=Release -DVANTOLIS_WERROR=OFF -DVANTOLIS_BENCH=OFF >/dev/null
cmake --build build-demo -j"$(nproc)" --target vantolis_programs

demo=build-demo/program
if ((fresh)) || [[ ! -f "$demo/user.txt" ]]; then
  rm -rf "$demo"
  mkdir -p "$demo"
  cp -a build-demo/stage/. "$demo/"
  echo "A new demo student in $(pwd)/$demo"
else
  # Everything but the student's own files comes from the new build.
  for file in build-demo/stage/*; do
    [[ "${file##*/}" == user.txt ]] || cp -a "$file" "$demo/"
  done
  echo "The same demo student as last time, in $(pwd)/$demo"
fi
echo "Run scripts/demo.sh again to come back to this student (quit with the last"
echo "menu item, which saves), or scripts/demo.sh --fresh for a new student."

terminal=0
[[ " ${arguments[*]-} " == *" --terminal "* ]] && terminal=1
[[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && " ${arguments[*]-} " != *" --window "* ]] && terminal=1
if ((terminal)); then
  echo "In a terminal the tutor needs 80 x 25; a terminal with a status line, like"
  echo "tmux's, has only 24 rows (in tmux: set -g status off). This one is"\
       "$(tput cols 2>/dev/null || echo '?') x $(tput lines 2>/dev/null || echo '?')."
  sleep 2
fi
exec "$demo/vantolis" "${arguments[@]}"
