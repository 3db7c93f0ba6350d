#!/usr/bin/env bash
# "关于" opens the about window over the hidden strip, its close bar brings the strip
# back; "退出" ends the program with 0 and a new start succeeds; so does a start after
# the program was killed.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

about=$(open_game 316 '关于Zirel' '257 377')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y w h < <(geometry "$about")
shot about

# Dragged by its title panel with the left button; the right button does not move it. The
# window manager moves the window once the program asks it to: the pointer goes on when the
# window has followed (a hand is slower than the test).
right_drag() {
    xdotool mousemove --sync $((x + 60)) $((y + 20)) mousedown 3
    xdotool mousemove --sync $((x + 90)) $((y + 40))
    xdotool mousemove --sync $((x + 120)) $((y + 60)) mouseup 3
}
left_drag_follows() { # dx dy
    local step
    xdotool mousemove --sync $((x + 60)) $((y + 20)) mousedown 1
    for step in 1 2; do
        xdotool mousemove --sync $((x + 60 + $1 * step / 2)) $((y + 20 + $2 * step / 2))
        wait_until 5 "geometry_is $about '$((x + $1 * step / 2)) $((y + $2 * step / 2)) 257 377'" ||
            fail "dragged by $(($1 * step / 2)),$(($2 * step / 2)) from $x,$y, it is at $(geometry "$about")"
    done
    xdotool mouseup 1
}
# Had the right drag moved the window, the left one would start above it and miss it.
right_drag
left_drag_follows -50 30
x=$((x - 50)) y=$((y + 30))
click_at $((x + 2 + 126)) $((y + 2 + 348 + 12))
wait_no_window '关于Zirel' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

click_launcher_button 365
wait_until 5 "! kill -0 $MELVO_PID" || fail "退出 did not end the program"
wait "$MELVO_PID" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
wait_until 5 "! tray_icon_window" || fail "the tray icon stayed"

start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
kill -9 "$MELVO_PID"
wait "$MELVO_PID" 2>/dev/null || true
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
[ -z "$(visible_window 'Melvo游戏集V1.21提示！')" ] || fail "the lock outlived a killed instance"
echo "ok"
