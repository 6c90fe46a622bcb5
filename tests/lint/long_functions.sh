#!/usr/bin/env bash
# Fails, naming them, when a function in tutor/ or tools/ runs over 80 lines
# (from the line that names it to its closing brace) and the comment just
# above it gives no reason: a line of that comment must say "Kept whole:" and
# why the function reads better in one piece.
#   tests/lint/long_functions.sh [SOURCE_DIR [DIRECTORY...]]
# CTAGS names Universal Ctags, which finds the functions and where they end;
# LINE_LIMIT changes the 80.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
(($# == 0)) || shift
directories=("$@")
((${#directories[@]})) || directories=(tutor tools)
ctags="${CTAGS:-ctags}"
limit="${LINE_LIMIT:-80}"
cd "$root"

# The tracked sources and new ones not yet added; without git, every source.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- "${directories[@]/%//*.cpp}" \
      "${directories[@]/%//*.h}"
  else
    find "${directories[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f -print0
  fi
}
existing() {  # a file deleted but not yet removed from git is no source
  while IFS= read -r -d '' f; do [[ -f "$f" ]] && printf '%s\0' "$f"; done
}

# One line a function definition: first line, last line, file, name.
functions=$(list_sources | existing | xargs -0 -r "$ctags" --language-force=C++ --kinds-C++=f \
  --fields=+ne -x --_xformat='%{line}|%{end}|%F|%{scope}::%N')
if [[ -z "$functions" ]]; then
  echo "long functions: $ctags found no functions in ${directories[*]} (is it Universal Ctags?)" >&2
  exit 1
fi

# Whether the comment just above line `first` of `file` holds a reason. The
# lines of the declaration above its name (a template head, a return type)
# are passed over first.
has_reason() {
  awk -v first="$1" '
    NR < first { text[NR] = $0 }
    END {
      i = first - 1
      for (skipped = 0; skipped < 3 && i > 0; ++skipped) {
        if (text[i] ~ /^[ \t]*(\/\/|$)/ || text[i] ~ /[;{}][ \t]*$/) break
        --i
      }
      for (; i > 0 && text[i] ~ /^[ \t]*\/\//; --i) if (text[i] ~ /Kept whole:/) exit 0
      exit 1
    }' "$2"
}

failures=0
while IFS='|' read -r first last file name; do
  [[ "$first" =~ ^[0-9]+$ && "$last" =~ ^[0-9]+$ ]] || continue
  lines=$((last - first + 1))
  ((lines > limit)) || continue
  has_reason "$first" "$file" && continue
  echo "$file:$first: ${name#::} is $lines lines, over $limit, with no \"Kept whole:\" reason" \
    "in the comment above it" >&2
  failures=$((failures + 1))
done <<<"$functions"
if ((failures)); then
  echo "long functions: split the $failures named above, or say above each why it stays whole" >&2
  exit 1
fi
