#!/usr/bin/env bash
# A game window minimised from its title bar puts the program in the tray and one tray
# click brings it back, not iconic; a message box hides with the program and comes back
# unanswered, and its answer stays the user's.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
wait_until 5 tray_icon_window || fail "no tray icon"

iconic() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }

game=$(open_game 218 '快速算' '528 326')
xdotool windowminimize "$game"
wait_no_window '快速算' 5
shot minimised
click_tray_icon
wait_window '快速算' 5 >/dev/null
wait_until 3 "! iconic $game" || fail "the window came back iconic"
[ -z "$(visible_window "$LAUNCHER_TITLE")" ] || fail "the strip came back while the game runs"

# "提示" opens the help box over the game.
read -r x y w h < <(geometry "$game")
click_at $((x + 436 + 37)) $((y + 206 + 12))
box=$(wait_window '帮助：')
click_tray_icon
wait_no_window '帮助：' 5
wait_no_window '快速算' 5
click_tray_icon
box=$(wait_window '帮助：' 5)
[ -n "$(visible_window '快速算')" ] || fail "the game did not come back with its box"
shot box-back
xdotool windowactivate --sync "$box" key Return
wait_no_window '帮助：' 5
[ -n "$(visible_window '快速算')" ] || fail "answering the box closed the game"
echo "ok"
