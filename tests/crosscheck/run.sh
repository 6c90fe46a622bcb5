#!/usr/bin/env bash
# The cross-check of the compiled data against published packages:
#   run.sh UNKEXPORT DATA_DIR
# unkexport writes what the compiler works from; crosscheck.mjs compares it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command -v node >/dev/null || { echo "crosscheck: node is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
if [[ ! -d "$here/node_modules/nmr-processing" || ! -d "$here/node_modules/isotopic-distribution" ]]; then
  echo "crosscheck: the packages are not installed: run 'npm ci' in $here (scripts/test.sh does)" >&2
  exit 1
fi
export_file="$(mktemp)"
trap 'rm -f "$export_file"' EXIT
"$1" --data "$2" --out "$export_file"
node "$here/crosscheck.mjs" "$export_file"
