#!/usr/bin/env bash
# The master that setup installs from: written by the build's own script from
# the stage, it holds the stripped programs (setup among them) and the data
# files setup copies and nothing else, fits setup's floppy test (at most
# 2,000,000 bytes; exactly 2,000,000 passes and one byte more is refused by
# the script itself), fits the README's RAM disk, and goes whole into a
# floppy image (1.44 MB while the files leave room on it, else 1.92 MB, which
# setup still takes for a floppy).
# Usage: master_test.sh SOURCE_DIR BUILD_DIR STAGE_DIR STRIP
set -euo pipefail
source_dir=$1
build=$2
stage=$3
strip_program=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantolis-master.XXXXXX")
cleanup() { umount "$scratch/ramdisk" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "FAILED: $1" >&2; exit 1; }
mapfile -t programs <"$build/staged-programs.txt"
script="$source_dir/cmake/make_master.cmake"
make_master() { # OUT STAGE PROGRAMS STRIP [IMAGE]
  local image=()
  [[ -n "${5:-}" ]] && image=("-DIMAGE=$5")
  cmake -DOUT="$1" -DSTAGE="$2" -DPROGRAMS="$3" -DSTRIP="$4" "${image[@]}" -P "$script"
}

master="$scratch/master"
image_wanted=""
command -v mformat >/dev/null && command -v mcopy >/dev/null && image_wanted="$scratch/master.img"
# A copy of the stage with what a run leaves behind, none of which may go on
# the master (the stage itself is not touched: other tests copy it).
copy="$scratch/stage"
cp -a "$stage" "$copy"
mkdir -p "$copy/prints"
echo "a printout" >"$copy/prints/lpt1-0001.txt"
printf 'a log\r\n' >"$copy/unksdone.txt"
echo "left by a killed save" >"$copy/user.txt.vantolis-save-AbCdEf"
make_master "$master" "$copy" "$(IFS=,; echo "${programs[*]}")" "$strip_program" "$image_wanted" \
  >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; fail "the master could not be written"; }

expected=("${programs[@]}" cclasses.txt mainmenu.txt titles.txt vantolis.ini user.txt host.ini)
for unknown in "$stage"/unk[0-9][0-9].txt; do expected+=("${unknown##*/}"); done
[[ -f "$stage/vantolis.doc" ]] && expected+=(vantolis.doc)
diff <(printf '%s\n' "${expected[@]}" | sort) <(ls -A "$master" | sort) ||
  fail "the master's files differ from the expected list (< expected, > on the master)"
for name in vantolis setup; do [[ -x "$master/$name" ]] || fail "$name is not on the master"; done
for program in "${programs[@]}"; do
  ! readelf -S "$master/$program" | grep -q '\.debug_info' || fail "$program is not stripped"
done
for name in cclasses.txt titles.txt user.txt vantolis.ini; do
  cmp -s "$stage/$name" "$master/$name" || fail "$name differs from the staged one"
done
total=$(du -cb "$master"/* | tail -1 | cut -f1)
((total <= 2000000)) || fail "the master holds $total bytes"
echo "master: $total bytes"

# The README's RAM disk: its size must pass setup's floppy test.
if mkdir "$scratch/ramdisk" && mount -t tmpfs -o size=1952k vantolis-master "$scratch/ramdisk" 2>/dev/null; then
  read -r blocks block_size < <(stat -f -c '%b %S' "$scratch/ramdisk")
  ((blocks * block_size <= 2000000)) || fail "the README's RAM disk holds $((blocks * block_size)) bytes"
  cp -a "$master"/. "$scratch/ramdisk/" || fail "the master does not fit the README's RAM disk"
  umount "$scratch/ramdisk"
else
  echo "no RAM disk here: the README's recipe is not tried" >&2
fi

# The floppy image holds every file, byte for byte.
if [[ -n "$image_wanted" ]]; then
  # 1.44 MB while the files leave room on it (1,400,000 bytes), else 1.92 MB:
  # never more than the 2,000,000 bytes setup accepts as a floppy.
  files_size=$(du -cb "$master"/* | tail -1 | cut -f1)
  disk=1474560
  ((files_size > 1400000)) && disk=1966080
  [[ $(stat -c %s "$image_wanted") == "$disk" ]] || fail "the image is not a $disk-byte floppy"
  mkdir "$scratch/back"
  mcopy -i "$image_wanted" -n -s '::*' "$scratch/back/"
  diff -r "$master" "$scratch/back" || fail "the floppy image does not hold the master"
else
  echo "mtools is not installed: the floppy image is not tried" >&2
fi

# The limit itself, on a fake stage: 2,000,000 bytes pass, 2,000,001 do not.
fake="$scratch/fake"
mkdir "$fake"
printf '#!/bin/sh\ncp "$3" "$2"\n' >"$scratch/copy-as-strip"
chmod +x "$scratch/copy-as-strip"
for case in "2000000 pass" "2000001 refuse"; do
  read -r size want <<<"$case"
  printf 'small' >"$fake/user.txt"
  head -c $((size - 5)) /dev/zero >"$fake/program"
  if make_master "$scratch/fake-master" "$fake" program "$scratch/copy-as-strip" >"$scratch/log" 2>&1; then
    got=pass
  else
    got=refuse
  fi
  [[ $got == "$want" ]] || { cat "$scratch/log" >&2; fail "a master of $size bytes: $got, not $want"; }
  if [[ $want == refuse ]]; then grep -q "more than setup's 2000000" "$scratch/log" || fail "no reason given"; fi
done
echo "master: passed"
