#!/usr/bin/env bash
# Monitors taken away and brought back while the program runs: the strip follows the primary
# monitor's corner, shown, covered by a game or put away to the tray, and a game left on a
# monitor that went away comes onto one that is there.
source "$(dirname "$0")/lib.sh"
start_desktop --screen 2304x768 \
    --randr '--setmonitor left 1280/338x768/270+0+0 none' \
    --randr '--setmonitor right 1024/270x768/203+1280+0 screen' \
    --randr '--output screen --primary'
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

# strip_at X Y: the shown strip comes to that place.
strip_at() {
    wait_until 5 "geometry_is \$(visible_window \"\$LAUNCHER_TITLE\") '$1 $2 115 419'" ||
        fail "the strip is at $(geometry "$(visible_window "$LAUNCHER_TITLE")"), not at $1 $2"
}
# The right monitor unplugged: only the left one is left, and the screen shrinks to it.
remove_right() { xrandr --delmonitor right --output screen --off --fb 1280x768; }
# And plugged in again, the primary as before.
add_right() {
    xrandr --setmonitor right 1024/270x768/203+1280+0 screen >/dev/null
    xrandr --fb 2304x768 --output screen --auto --primary
}

strip_at 2189 321
remove_right
strip_at 1165 321
shot removed
add_right
strip_at 2189 321
shot added

# A game on the right monitor when it goes: the game comes onto the left one, whole, and the
# strip, hidden under the game, comes back in the new corner when the game ends.
LAUNCHER_X=2189
game=$(open_game 218 '快速算' '528 326')
remove_right
wait_until 5 'read -r x y w h < <(geometry "$game") && [ "$x" -ge 0 ] && [ $((x + w)) -le 1280 ] &&
    [ "$y" -ge 0 ] && [ $((y + h)) -le 768 ]' ||
    fail "the game is at $(geometry "$game"), not wholly on the 1280 x 768 monitor left"
shot game-moved
[ -z "$(visible_window "$LAUNCHER_TITLE")" ] || fail "the strip showed while the game runs"
read -r x y w h < <(geometry "$game")
click_at $((x + 436 + 37)) $((y + 241 + 12)) # 退出
wait_no_window '快速算' 5
strip_at 1165 321
add_right
strip_at 2189 321

# Put away to the tray while the monitor goes: the tray brings it back in the new corner.
click_at $((2189 + 10)) $((321 + 200)) # the strip's background
wait_no_window "$LAUNCHER_TITLE" 5
remove_right
wait_until 5 tray_icon_window || fail "no tray icon after the monitor went"
click_tray_icon
strip_at 1165 321
echo "ok"
