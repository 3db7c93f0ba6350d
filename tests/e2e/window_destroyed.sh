#!/usr/bin/env bash
# A window whose X window another client destroys closes like one closed by the user: a box
# counts as answered, a game window ends, the strip comes back, the tray goes on working,
# the game opens again and closes normally.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
wait_until 5 tray_icon_window || fail "no tray icon"

click_launcher_button 267 # 说明
box=$(wait_window 'Melvo游戏集V1.21提示！')
xdotool windowclose "$box"
wait_no_window 'Melvo游戏集V1.21提示！' 5

click_launcher_button 169
game=$(wait_window 'zuz')
read -r x y w h < <(geometry "$game")
click_at $((x + 3 + 19)) $((y + 325 + 14)) # 开始
sleep 0.3
xdotool windowclose "$game"
wait_no_window 'zuz' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null || fail "the strip did not come back"
kill -0 "$MELVO_PID" || fail "melvogames ended"
shot after-destroy

# The tray puts the strip away and brings it back.
click_tray_icon
wait_no_window "$LAUNCHER_TITLE" 5
click_tray_icon
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

# The game again, in a window of its own, and "退出" closes it.
click_launcher_button 169
game=$(wait_window 'zuz')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y w h < <(geometry "$game")
[ "$w $h" = "245 352" ] || fail "the game came back at $w x $h"
shot reopened
click_at $((x + 204 + 19)) $((y + 325 + 14)) # 退出
wait_no_window 'zuz' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
