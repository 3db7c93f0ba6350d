#!/usr/bin/env bash
# An open message box keeps the keyboard when its owner is clicked: after a click on the
# strip under "说明"'s box, and on 快速算 under its "提示" box, Return answers the box.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

click_launcher_button 267 # 说明
wait_window 'Melvo游戏集V1.21提示！' 5 >/dev/null
click_launcher_button 23 # rez, under the box: nothing opens
sleep 0.3
xdotool key Return
wait_no_window 'Melvo游戏集V1.21提示！' 5
[ -z "$(visible_window rez)" ] || fail "the click on the strip under the box opened rez"
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

game=$(open_game 218 '快速算' '528 326')
read -r x y _ _ < <(geometry "$game")
click_at $((x + 436 + 37)) $((y + 206 + 12)) # 提示
wait_window '帮助：' 5 >/dev/null
# On the game, beside the box wherever the box stands: the first card's place and the clock.
click_at $((x + 17 + 10)) $((y + 9 + 10))
click_at $((x + 348 + 150)) $((y + 294 + 11))
sleep 0.3
xdotool key Return
wait_no_window '帮助：' 5

click_at $((x + 436 + 37)) $((y + 241 + 12)) # 退出
wait_no_window '快速算' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
