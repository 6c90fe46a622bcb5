#!/usr/bin/env bash
# Installs what is needed, builds, and starts the tutor for a demo student on a
# scratch copy of the staged program directory (the staged files stay clean).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
demo=$(mktemp -d "${TMPDIR:-/tmp}/vantolis-demo.XXXXXX")
cp -a build/stage/. "$demo/"
echo "Demo program directory: $demo"
exec "$demo/vantolis" "$@"
