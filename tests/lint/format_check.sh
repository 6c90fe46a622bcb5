#!/usr/bin/env bash
# Fails, naming the files, when clang-format (.clang-format) would change any
# C++ source of the repository.   tests/lint/format_check.sh [SOURCE_DIR]
# CLANG_FORMAT names the program; clang-format-14 is preferred, since other
# versions lay out some constructs differently.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
clang_format="${CLANG_FORMAT:-$(command -v clang-format-14 || echo clang-format)}"
cd "$root"

# The tracked sources and new ones not yet added; without git, every source
# outside the build directories.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'
  else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0
  fi
}
existing() {  # a file deleted but not yet removed from git is no source
  while IFS= read -r -d '' f; do [[ -f "$f" ]] && printf '%s\0' "$f"; done
}
if ! list_sources | existing | xargs -0 -r -n 16 -P "$(nproc)" "$clang_format" --dry-run -Werror
then
  echo "format check: run clang-format -i on the files named above" >&2
  exit 1
fi
