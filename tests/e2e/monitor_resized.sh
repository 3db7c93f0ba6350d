#!/usr/bin/env bash
# The monitor changes size while the program runs (another mode): the strip moves to the new
# bottom-right corner, and back when the monitor is as before.
source "$(dirname "$0")/lib.sh"
start_desktop --randr '--newmode small 10 800 801 802 803 600 601 602 603' \
    --randr '--addmode screen small'
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

# strip_at X Y: the shown strip comes to that place.
strip_at() {
    wait_until 5 "geometry_is \$(visible_window \"\$LAUNCHER_TITLE\") '$1 $2 115 419'" ||
        fail "the strip is at $(geometry "$(visible_window "$LAUNCHER_TITLE")"), not at $1 $2"
}

strip_at 909 321
xrandr --output screen --mode small
strip_at 685 153
shot small
xrandr --output screen --mode 1024x768
strip_at 909 321
echo "ok"
