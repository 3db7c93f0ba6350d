#!/usr/bin/env bash
# "rez" with its decorative picture DAT/20.bmp damaged: the picture's error is told once,
# then the game opens and plays in its own colours (navy, a green well, red bricks, the side
# panel in white on black).
source "$(dirname "$0")/lib.sh"
program="$WORK/program"
cp -r "$BIN_DIR/." "$program"
printf 'BM this is no bitmap' >"$program/DAT/20.bmp"

start_accessibility
start_desktop
start_melvogames "$program"
wait_window "$LAUNCHER_TITLE" >/dev/null

ERROR_TITLE='Melvo游戏集v1.21'
click_launcher_button 23
box=$(wait_window "$ERROR_TITLE" 10)
wait_until 5 "window_texts '$ERROR_TITLE' | grep -xF 'Bitmap image is not valid'" ||
    fail "the box says: $(window_texts "$ERROR_TITLE" | tr '\n' '|')"
shot error
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_no_window "$ERROR_TITLE" 5

game=$(wait_window 'rez' 10)
sleep 0.5
[ -z "$(visible_window "$ERROR_TITLE")" ] || fail "the error was told twice"
read -r x y _ h < <(geometry "$game")
top=$((y + h - 382)) # the client area's top edge on the screen

# Share of the pixels of a screenshot's rectangle W x H + X + Y in exactly one colour.
share() {
    convert "$SHOTS/$TEST_NAME-$1.png" -crop "$2" -fill black +opaque "$3" -fill white \
        -opaque "$3" -format '%[fx:mean]' info:
}
above() { awk -v m="$1" -v t="$2" 'BEGIN { exit !(m > t) }'; }

xdotool windowactivate --sync "$game" key Return
sleep 1.6
shot started
above "$(share started "560x1+$((x + 3))+$((top + 380))" navy)" 0.9 || fail "no navy below the well"
above "$(share started "300x360+$((x + 10))+$((top + 10))" 'rgb(0,128,0)')" 0.7 ||
    fail "no green well"
above "$(share started "300x360+$((x + 10))+$((top + 10))" red)" 0.01 || fail "no red brick"
above "$(share started "300x360+$((x + 10))+$((top + 10))" lime)" 0.01 || fail "no lime grid"
# The score line: white text on black.
above "$(share started "110x16+$((x + 330))+$((top + 190))" white)" 0.05 || fail "no white score"
above "$(share started "110x16+$((x + 330))+$((top + 190))" black)" 0.3 || fail "no black behind it"

xdotool key ctrl+q
wait_no_window 'rez' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
