#!/usr/bin/env bash
# Under QT_SCALE_FACTOR=2 the mallet pointers of "zuz" double with everything else: 64 x 64
# screen pixels with the hot spot where the picture's own hot spot lands.
source "$(dirname "$0")/lib.sh"

# A screen twice the usual size, so the program sees the usual 1024 x 768 at scale 2.
start_desktop --no-tray --screen 2048x1536

export QT_SCALE_FACTOR=2
start_melvogames
launcher=$(wait_window "$LAUNCHER_TITLE")
read -r x y w h < <(geometry "$launcher")
[ "$w $h" = "230 838" ] || fail "the strip is $w x $h screen pixels, not twice 115 x 419"

# The "zuz" button: x 27, y 169, 54 x 37 on the strip.
click_at $((x + 2 * (27 + 27))) $((y + 2 * (169 + 18)))
game=$(wait_window 'zuz')
read -r x y w h < <(geometry "$game")
[ "$w $h" = "490 704" ] || fail "the game is $w x $h screen pixels, not twice 245 x 352"

# The mallet (32 x 32, hot spot 9, 22) and the striking mallet (hot spot 14, 14), doubled.
point_at $((x + 120)) $((y + 300))
wait_pointer 5 '64 64 18 44' mallet
xdotool mousedown 1
wait_pointer 2 '64 64 28 28' striking
xdotool mouseup 1
wait_pointer 2 '64 64 18 44' mallet-again
shot game
echo "ok"
