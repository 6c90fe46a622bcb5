#!/usr/bin/env bash
# The class report's HTML page in a real browser: kaldore writes the page for
# the fixture class, headless Chromium renders it to a PNG, and the test
# checks that the picture was made and is not blank. The PNG stays beside the
# test (report_screenshot.png) for a person to look at.
# Usage: html_in_browser_test.sh KALDORE FIXTURE_CLASS OUT_DIR [PROGRAM_DIR]
# Exit code 77 skips (no Chromium here).
set -euo pipefail
kaldore=$1
fixture=$2
out=$3
program=${4:-}
browser=$(command -v chromium || command -v chromium-browser || true)
if [[ -z $browser ]]; then
  echo "no chromium here" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page="$out/report.html"
shot="$out/report_screenshot.png"
rm -f "$page" "$shot"

args=(report --html "$page")
[[ -n $program ]] && args+=(--program-dir "$program")
status=0
"$kaldore" "${args[@]}" "$fixture"/* 2>"$work/stderr" || status=$?
# The fixture holds a torn record and a damaged user.txt: named, left out.
[[ $status -eq 1 ]] || { echo "kaldore report exited $status" >&2; exit 1; }
grep -q "dan/unksdone.txt:15:" "$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
grep -q "eve/user.txt:16:" "$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
if grep -qi "<script" "$page"; then echo "the page holds a script" >&2; exit 1; fi

sandbox=()
[[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)
timeout 60 "$browser" --headless --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$work/profile" \
  --hide-scrollbars --window-size=1280,2200 --screenshot="$shot" "file://$page" \
  >"$work/browser.log" 2>&1 || { cat "$work/browser.log" >&2; exit 1; }
[[ -s $shot ]] || { echo "no screenshot" >&2; exit 1; }
# A rendered page has many colours; a blank one has one.
if command -v identify >/dev/null && identify -version 2>/dev/null | grep -q ImageMagick; then
  colours=$(identify -format '%k' "$shot")
  [[ $colours -gt 20 ]] || { echo "the screenshot looks blank ($colours colours)" >&2; exit 1; }
fi
echo "screenshot: $shot"
