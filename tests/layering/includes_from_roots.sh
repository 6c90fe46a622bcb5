#!/usr/bin/env bash
# Fails, naming them, when a source of the tutor's layers or of common/
# includes a file by a path that climbs out of its folder ("../") or starts at
# the file system's root: the compiler looks for such a file beside the
# including one before any include root, so the path would reach a higher
# layer or the host past the layering.
#   tests/layering/includes_from_roots.sh [SOURCE_DIR]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root"
found=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.h.in' \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](/|([^">]*/)?\.\./)' common tutor || true)
if [[ -n "$found" ]]; then
  printf '%s\n' "$found" >&2
  echo "includes from roots: name the header from its library's root (common/..., tutor/LAYER/...)" >&2
  exit 1
fi
