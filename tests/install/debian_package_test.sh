#!/usr/bin/env bash
# The Debian package made by CPack from the build: its control fields (the
# dependencies come from the programs' shared libraries), its file list
# (dpkg -c: the layout under /usr, links in /usr/bin, nothing in /usr/local),
# and the tutor started in a real terminal from the package's own files,
# unpacked into a scratch root. The student's home is a fresh RAM disk in a
# private mount namespace, so the first run makes ~/vantolis as on a lab
# machine and nothing touches the real home.
# Usage: debian_package_test.sh BUILD_DIR      (exit code 77 skips)
set -euo pipefail
here=$(dirname "$0")
build=$1

if [[ -z "${VANTOLIS_IN_NAMESPACE:-}" ]]; then
  for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 77; }
  done
  if unshare --mount --propagation private true 2>/dev/null; then
    VANTOLIS_IN_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
  fi
  echo "no private mount namespace here: the first run is not tried" >&2
  VANTOLIS_IN_NAMESPACE=none
fi

source "$here/../e2e/tmux_lib.sh"
work="$E2E_DIR"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; e2e_fail "cpack failed"; }
deb=$(ls "$work"/package/vantolis_*.deb)

# Control fields.
control=$(dpkg-deb -f "$deb")
grep -q '^Package: vantolis$' <<<"$control" || e2e_fail "package name"
grep -q '^Version: 4.20' <<<"$control" || e2e_fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libncursesw6 libsdl2-2.0-0 libpng16-16 libsixel1; do
  grep -q "$library" <<<"$depends" || e2e_fail "Depends lacks $library: $depends"
done

# The file list.
listing=$(dpkg -c "$deb")
for path in ./usr/lib/vantolis/vantolis ./usr/lib/vantolis/setup ./usr/lib/vantolis/vantolis.ini \
  ./usr/lib/vantolis/user.txt ./usr/lib/vantolis/titles.txt ./usr/share/applications/vantolis.desktop \
  ./usr/share/man/man1/vantolis.1 ./usr/share/doc/vantolis/copyright; do
  grep -q " $path\$" <<<"$listing" || e2e_fail "the package lacks $path"
done
grep -q ' ./usr/bin/vantolis -> ../lib/vantolis/vantolis$' <<<"$listing" || e2e_fail "no vantolis command"
grep -q ' ./usr/bin/vantolis-setup -> ../lib/vantolis/setup$' <<<"$listing" || e2e_fail "no vantolis-setup"
! grep -q ' ./usr/bin/setup' <<<"$listing" || e2e_fail "a bare setup in /usr/bin"
! grep -qE ' \./usr/local|\./usr/[^/ ]+$' <<<"$listing" || e2e_fail "files in /usr/local or /usr itself"
size=$(stat -c %s "$deb")
((size < 2000000)) || e2e_fail "the package holds $size bytes: are the programs stripped?"

# The tutor from the package's files.
root="$work/root"
dpkg-deb -x "$deb" "$root"
"$root/usr/bin/vantolis" --version | grep -q '^vantolis 4.20$' || e2e_fail "vantolis --version"
[[ "$VANTOLIS_IN_NAMESPACE" == 1 ]] || { echo "debian package: contents passed"; exit 0; }

home=$(getent passwd "$(id -u)" | cut -d: -f6)
[[ -n "$home" ]] || { echo "no home directory in the password database" >&2; exit 77; }
mkdir -p "$home"
mount -t tmpfs -o size=16m vantolis-home "$home" || { echo "cannot mount a RAM disk" >&2; exit 77; }
e2e_start 80 25 tmux-256color
e2e_run "cd / && '$root/usr/bin/vantolis' --terminal; echo \"e2e-exit=\$?\""
# The first run says where the student's progress will be kept, then the
# welcome picture, then the introduction of the new student that the program
# directory's user.txt describes.
e2e_wait_for "Your progress will be kept in" 10
e2e_keys Enter
sleep 1.5
e2e_keys Enter
e2e_wait_for "What is your given name?" 10
screen=$(e2e_screen)
[[ -f "$home/vantolis/user.txt" ]] || e2e_fail "the first run did not make ~/vantolis/user.txt"
cmp -s "$home/vantolis/user.txt" "$root/usr/lib/vantolis/user.txt" ||
  e2e_fail "~/vantolis/user.txt is not the program directory's new student"
echo "--- the packaged tutor's first screen ---"
echo "$screen"
echo "debian package: passed"
