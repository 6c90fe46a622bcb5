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
run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet \
  "^$root_pattern/(common|host|tutor|setup|tools|tests|bench)/"
