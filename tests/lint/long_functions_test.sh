#!/usr/bin/env bash
# The long-function check on a small tree of its own: it names a function of
# 81 lines without a reason, and passes one of 80 lines, one with a reason
# (above its template head and return type) and a long lambda's short caller.
#   tests/lint/long_functions_test.sh CHECK_SCRIPT
set -euo pipefail
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tutor/screen" "$tree/tools"

# A function named on its first line, `body` lines between its braces.
function_of() {  # NAME BODY_LINES
  echo "int $1(int x) {"
  for ((i = 0; i < $2; ++i)); do echo "  x += $i;"; done
  echo "  return x;"
  echo "}"
}
{
  echo "// The trace, step by step."
  function_of TooLong 78  # 81 lines with its braces and return
  echo
  function_of JustFits 77
  echo
  echo "// The passes share one buffer."
  echo "// Kept whole: the steps read in the order the data line is written."
  echo "template <typename T>"
  echo "std::vector<T>"
  function_of LongWithReason 90
} >"$tree/tutor/screen/traces.cpp"
function_of TooLongInTools 100 >"$tree/tools/table.h"
echo "// Not looked at." >"$tree/elsewhere.cpp"
function_of Elsewhere 100 >>"$tree/elsewhere.cpp"

fail() {
  echo "long functions test: $*" >&2
  exit 1
}
if "$check" "$tree" 2>"$tree/out"; then fail "passed a tree with long functions"; fi
grep -q 'tutor/screen/traces.cpp:2: TooLong is 81 lines' "$tree/out" || fail "TooLong not named"
grep -q 'tools/table.h:1: TooLongInTools is 103 lines' "$tree/out" || fail "the tools/ one not named"
for name in JustFits LongWithReason Elsewhere; do
  if grep -q "$name" "$tree/out"; then fail "named $name"; fi
done

rm "$tree/tools/table.h"
function_of Short 3 >"$tree/tools/table.h"
sed -i 's|^// The trace, step by step.|// Kept whole: one pass.|' "$tree/tutor/screen/traces.cpp"
"$check" "$tree" || fail "failed a tree whose long functions all give a reason"
