#!/usr/bin/env bash
# One contact sheet per staged unknown: its spectra, as the tutor draws them, on
# one PNG (proton and infrared above, mass and carbon-13 below where it has
# them), to look at the whole course at a glance. The sheets are not kept in
# the repository.
#   scripts/contact-sheets.sh [BUILD_DIR] [OUT_DIR] [NUMBER...]
set -euo pipefail
build="${1:-build}"
out="${2:-$build/contact-sheets}"
shift $(($# > 2 ? 2 : $#))
render="$build/tools/unkmake/unkrender"
stage="$build/stage"
[[ -x "$render" ]] || { echo "contact-sheets: $render is not built" >&2; exit 1; }
command -v montage >/dev/null || { echo "contact-sheets: montage (ImageMagick) is needed" >&2; exit 1; }
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
files=()
if (($#)); then
  for n in "$@"; do files+=("$stage/unk$(printf %02d "$((10#$n))").txt"); done
else
  files=("$stage"/unk[0-9][0-9].txt)
fi
for file in "${files[@]}"; do
  stem="$(basename "$file" .txt)"
  "$render" "$file" "$scratch/$stem" >/dev/null
  pictures=()
  for kind in pmr ir mass cnmr; do
    [[ -f "$scratch/$stem-$kind.png" ]] && pictures+=("$scratch/$stem-$kind.png")
  done
  montage "${pictures[@]}" -tile 2x -geometry +4+4 -background gray40 \
    -title "$stem" "$out/$stem.png"
done
echo "contact-sheets: ${#files[@]} sheets in $out"
