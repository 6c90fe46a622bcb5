#!/usr/bin/env bash
# The tutor in a window (Xvfb), started from a program directory without
# vantolis.ini: the window shows the fatal end's two lines in white at the top
# left of the 4:3 screen, typing is echoed, Enter ends the program with exit
# code 0. A second run, without arguments, opens the window too and is ended
# by closing it. The screenshot stays
# in the build tree for a person to look at.
# Usage: window_fatal_end_test.sh PATH/TO/vantolis PATH/TO/x11_close_window SHOT.png
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
program=$1
X_CLOSE_WINDOW=$2
shot=$3

mkdir "$X_DIR/program"
cp "$program" "$X_DIR/program/vantolis"
cp "$(dirname "$program")/vantolis-window.so" "$X_DIR/program/"  # the window module lies beside it
x_start

x_launch "$X_DIR/program" ./vantolis --window
x_wait_window Vantolis
sleep 0.5
x_type "abc"
sleep 0.3
x_shot "$shot"
geometry=$(convert "$shot" -format '%wx%h' info:)
[[ $geometry == 960x720 ]] || x_fail "the window is $geometry, not 960x720"
# The white text: the bounding box of the light pixels. "File vantolis.ini is
# not in the Vantolis directory" is 50 cells of 8 pixels, scaled by 1.5; the
# three lines (with "abc") are 3 x 14 pixels, scaled by 720/350.
box=$(convert "$shot" -threshold 50% -format '%@' info:)
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || x_fail "no text on the screen ($box)"
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]} left=${BASH_REMATCH[3]} top=${BASH_REMATCH[4]}
((width > 560 && width <= 600)) || x_fail "the text is $width pixels wide ($box)"
((height > 70 && height <= 87)) || x_fail "the text is $height pixels high ($box)"
((left < 12 && top < 12)) || x_fail "the text does not start at the top left ($box)"
kill -0 "$X_PID" || x_fail "the program did not wait for Enter"
x_key Return
x_wait_exit
((X_STATUS == 0)) || x_fail "exit code $X_STATUS"

# Without arguments a named display means the window.
x_launch "$X_DIR/program" ./vantolis
x_wait_window Vantolis
sleep 0.3
x_close
x_wait_exit
((X_STATUS == 0)) || x_fail "exit code $X_STATUS after closing the window"
echo "window fatal end: passed"
