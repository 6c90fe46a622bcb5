#!/usr/bin/env bash
# Checks the C++ sources: clang-format must leave every tracked file as it is,
# then clang-tidy (.clang-tidy) runs over the sources of a configured build.
#   scripts/lint.sh [BUILD_DIR]    (default: build; it needs compile_commands.json)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"
if [[ ! -f "$build/compile_commands.json" ]]; then
  echo "lint: no $build/compile_commands.json; configure first: cmake -S . -B ${1:-build}" >&2
  exit 2
fi

"$root/tests/lint/format_check.sh" "$root"

# Only the sources in the repository's own folders, not the ones a build
# generates inside its build directory.
root_pattern="$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
# clang-tidy reads the commands of a gcc build: the options only gcc knows
# (GCC 12's -Wno-error=restrict, one file's -fvect-cost-model) stop it, so it
# reads a copy without them.
commands="$(mktemp -d)"
trap 'rm -rf "$commands"' EXIT
sed -e 's/ -Wno-error=restrict//g' -e 's/ -fvect-cost-model=[a-z]*//g' \
  "$build/compile_commands.json" >"$commands/compile_commands.json"
run-clang-tidy-14 -p "$commands" -j "$(nproc)" -quiet \
  "^$root_pattern/(common|host|tutor|setup|tools|tests|bench)/"
