#!/usr/bin/env bash
# "关于" opens the about window over the hidden strip, its close bar brings the strip
# back; "退出" ends the program with 0 and a new start succeeds; so does a start after
# the program was killed.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

click_launcher_button 316
about=$(wait_window '关于Zirel')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y w h < <(geometry "$about")
[ "$w $h" = "257 377" ] || fail "about window is $w x $h"
sleep 0.5
shot about

# Dragged by its title panel with the left button; the right button does not move it.
drag() { # button
    xdotool mousemove --sync $((x + 60)) $((y + 20)) mousedown "$1"
    xdotool mousemove --sync $((x + 90)) $((y + 40))
    xdotool mousemove --sync $((x + 120)) $((y + 60)) mouseup "$1"
    sleep 0.5
}
drag 3
[ "$(geometry "$about")" = "$x $y 257 377" ] || fail "a right-button drag moved it"
drag 1
read -r nx ny _ _ < <(geometry "$about")
[ "$nx $ny" = "$((x + 60)) $((y + 40))" ] || fail "dragged from $x,$y to $nx,$ny"
x=$nx y=$ny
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
