#!/usr/bin/env bash
# A window hidden with the whole program by a tray click comes back where it was, to the
# pixel, however often: the instructions box over the strip and a game over the hidden strip.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
wait_until 5 tray_icon_window || fail "no tray icon"

# round_trips TITLE WINDOW SHOT: three tray clicks that hide the program, each followed by one
# that shows it again; the window comes back at its first place every time.
round_trips() {
    local title=$1 window=$2 first trip
    first=$(geometry "$window")
    for trip in 1 2 3; do
        click_tray_icon
        wait_no_window "$title" 5
        click_tray_icon
        wait_window "$title" 5 >/dev/null
        wait_until 5 '[ "$(geometry "$window")" = "$first" ]' ||
            fail "'$title' came back at $(geometry "$window") after round trip $trip, not at $first"
    done
    shot "$3"
}

click_launcher_button 267
box=$(wait_window 'Melvo游戏集V1.21提示！')
round_trips 'Melvo游戏集V1.21提示！' "$box" box
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_no_window 'Melvo游戏集V1.21提示！' 5

game=$(open_game 71 '华容道' '539 370')
round_trips '华容道' "$game" game
echo "ok"
