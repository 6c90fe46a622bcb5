# shellcheck shell=bash
# End-to-end driving of a program's window: a private Xvfb display, xdotool
# to find the window and type, ImageMagick's import for screenshots. Source
# this file from a test script (see README.md). The display and everything
# started on it go away when the script ends; every wait has a timeout.
#
#   x_start                       start Xvfb (1024 x 768) and export DISPLAY
#   x_launch DIR CMD...           run CMD in DIR in the background (pid in X_PID,
#                                 output in $X_DIR/program.log)
#   x_wait_window NAME [SECS]     until a window of that name is mapped; its id
#                                 goes into X_WINDOW
#   x_key KEY...                  xdotool key names (Return, F1, a, ...) to it
#   x_type 'text'                 literal text to it
#   x_close                       ask the window to close, as a close button does
#   x_shot FILE                   screenshot of the window (PNG)
#   x_wait_exit [SECS]            until the program ended; its status in X_STATUS
#   x_fail 'why'                  fail the test
#   X_DIR                         a scratch directory, removed at the end

X_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vantolis-x.XXXXXX")
X_PID=""
X_SERVER=""

x_cleanup() {
  set +e  # a program that already ended must not stop the rest of the cleanup
  if [[ -n $X_PID ]]; then kill "$X_PID" 2>/dev/null; fi
  if [[ -n $X_SERVER ]]; then kill "$X_SERVER" 2>/dev/null; fi
  wait 2>/dev/null
  rm -rf "$X_DIR" 2>/dev/null
  return 0
}
trap x_cleanup EXIT

x_fail() {
  echo "FAILED: $1" >&2
  [[ -f $X_DIR/program.log ]] && { echo "--- program output ---" >&2; cat "$X_DIR/program.log" >&2; }
  exit 1
}

x_start() {
  for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 77; }
  done
  # Xvfb picks a free display number itself and writes it to descriptor 3.
  # -noreset: the server must not restart when its last client leaves, or the
  # next program started may find it gone for a moment.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$X_DIR/display" >"$X_DIR/xvfb.log" 2>&1 &
  X_SERVER=$!
  local waited=0
  until [[ -s $X_DIR/display ]] && grep -q . "$X_DIR/display"; do
    sleep 0.05
    waited=$((waited + 1))
    ((waited < 200)) || x_fail "Xvfb did not start"
  done
  export DISPLAY=":$(head -1 "$X_DIR/display")"
}

x_launch() {
  local dir=$1
  shift
  # In a sanitizer build the desktop libraries (D-Bus, X11, SDL) leave
  # allocations at exit that are theirs, not the program's.
  (cd "$dir" && ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} exec "$@") >"$X_DIR/program.log" 2>&1 </dev/null &
  X_PID=$!
}

x_wait_window() {
  local name=$1 limit=${2:-10} waited=0
  X_WINDOW=""
  until [[ -n $X_WINDOW ]]; do
    X_WINDOW=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1 || true)
    [[ -n $X_WINDOW ]] && break
    kill -0 "$X_PID" 2>/dev/null || x_fail "the program ended before its window showed"
    sleep 0.1
    waited=$((waited + 1))
    ((waited < limit * 10)) || x_fail "no window named $name"
  done
}

# Keys go through XTEST to the focused window (synthetic events sent to a
# window are ignored by many programs).
x_key() {
  xdotool windowfocus --sync "$X_WINDOW"
  xdotool key "$@"
}

x_type() {
  xdotool windowfocus --sync "$X_WINDOW"
  xdotool type -- "$1"
}

x_shot() { import -window "$X_WINDOW" "$1"; }

x_wait_exit() {
  local limit=${1:-10} waited=0
  while kill -0 "$X_PID" 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    ((waited < limit * 10)) || x_fail "the program did not end"
  done
  X_STATUS=0
  wait "$X_PID" || X_STATUS=$?
  X_PID=""
}

x_close() { "$X_CLOSE_WINDOW" "$X_WINDOW"; }
