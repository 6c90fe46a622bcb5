#!/usr/bin/env bash
# The tutor in a window over the staged program directory: the welcome
# picture (its light cyan title), a mouse click dismisses it, the text screen
# of the introduction follows (yellow on blue), and closing the window before
# any work on an unknown ends the run without touching user.txt.
# Screenshots are left in SHOTS_DIR for a person to look at.
# Usage: window_welcome_test.sh STAGE_DIR PATH/TO/x11_close_window SHOTS_DIR
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
stage=$1
X_CLOSE_WINDOW=$2
shots=$3
mkdir -p "$shots"

cp -a "$stage" "$X_DIR/program"
rm -rf "$X_DIR/program/prints"
x_start

# The number of pixels of about one colour in a screenshot (the scaling
# blends the edges of what is drawn).
count_colour() { convert "$1" -fuzz 15% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:; }

x_launch "$X_DIR/program" ./vantolis --window
x_wait_window Vantolis
sleep 0.7
x_shot "$shots/welcome.png"
title=$(count_colour "$shots/welcome.png" '#55FFFF')
((title > 3000)) || x_fail "the welcome picture shows $title light cyan pixels"

xdotool mousemove --window "$X_WINDOW" 480 360 click 1
sleep 0.7
x_shot "$shots/introduction.png"
yellow=$(count_colour "$shots/introduction.png" '#FFFF55')
blue=$(count_colour "$shots/introduction.png" '#0000AA')
((yellow > 2000 && blue > 100000)) || x_fail "no yellow-on-blue text screen ($yellow, $blue)"

before=$(md5sum < "$X_DIR/program/user.txt")
x_close
x_wait_exit
((X_STATUS == 0)) || x_fail "exit code $X_STATUS after closing the window"
[[ $(md5sum < "$X_DIR/program/user.txt") == "$before" ]] || x_fail "user.txt was written"
echo "window welcome: passed"
