#!/usr/bin/env bash
# "快速算" from the launcher: deal four cards, type an expression, Enter answers with a box.
source "$(dirname "$0")/lib.sh"
start_accessibility
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

game=$(open_game 218 '快速算' '528 326')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y w h < <(geometry "$game")
xprop -id "$game" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the game is listed in the task bar"

click_at $((x + 436 + 37)) $((y + 138 + 12)) # 开始
wait_until 5 "shot dealt && four_cards $x $y dealt" || expect_four_cards "$x" "$y" dealt

# No card is 99, whatever the deal: the card check fails ("a" is filtered out as typed).
xdotool type --delay 40 '99+1+2+3a'
xdotool key Return
title='输入错误：'
text='您输入的数至少有一个不是系统所发4张扑克中的一个'
box=$(wait_window "$title" 5)
wait_until 5 "window_texts '$title' | grep -xF '$text'" ||
    fail "the box '$title' says: $(window_texts "$title" | tr '\n' '|')"
shot answer
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_no_window "$title" 5

click_at $((x + 436 + 37)) $((y + 241 + 12)) # 退出
wait_no_window '快速算' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
echo "ok"
