#!/usr/bin/env bash
# "rez" from the launcher: Enter starts a game, the first brick falls into columns 4 to 6 a
# second later and the arrows move it; Ctrl+Q closes the window and the launcher is back.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

game=$(open_game 23 rez '567 *')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y w h < <(geometry "$game")
menu=$((h - 382))
[ "$menu" -gt 10 ] && [ "$menu" -lt 40 ] || fail "no menu bar above a 382-pixel client area ($h)"
top=$((y + menu)) # the client area's top edge on the screen

# Share of the pixels of a screenshot's rectangle W x H + X + Y in exactly one colour.
share() {
    convert "$SHOTS/$TEST_NAME-$1.png" -crop "$2" -fill black +opaque "$3" -fill white \
        -opaque "$3" -format '%[fx:mean]' info:
}
above() { awk -v m="$1" -v t="$2" 'BEGIN { exit !(m > t) }'; }

shot idle
above "$(share idle "560x1+$((x + 3))+$((top + 380))" navy)" 0.9 || fail "no navy below the well"
above "$(share idle "300x360+$((x + 10))+$((top + 10))" 'rgb(0,128,0)')" 0.8 ||
    fail "no green well"
above "$(share idle "100x200+$((x + 330))+$((top + 10))" navy)" 0.99 ||
    fail "a side panel before the game"

xdotool windowactivate --sync "$game" key Return
# The side panel is up (white on black), and a brick stands in columns 4 to 6 of the top rows.
wait_until 5 'shot started && above "$(share started "90x120+$((x + 130))+$((top + 10))" red)" 0.1' ||
    fail "no brick in columns 4-6"
above "$(share started "100x30+$((x + 330))+$((top + 190))" black)" 0.2 || fail "no side panel"
above "$(share started "120x120+$((x + 10))+$((top + 10))" red)" 0.001 &&
    fail "a brick left of column 4"

xdotool key --delay 60 Left Left Left Left Left Left Down
wait_until 5 'shot moved && above "$(share moved "30x360+$((x + 10))+$((top + 10))" red)" 0.01' ||
    fail "the arrows did not take the brick to the left wall"

xdotool key ctrl+q
wait_no_window 'rez' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
shot closed
kill -0 "$MELVO_PID" || fail "melvogames ended with the game"
echo "ok"
