#!/usr/bin/env bash
# Two monitors joined by Xinerama into one X screen, without RandR: the strip takes the first
# monitor's corner, a game and a box open centred on that monitor, not across the seam, the
# companion, started on its own, opens on the monitor under the pointer, and the full-screen
# game covers the first monitor only.
source "$(dirname "$0")/lib.sh"
start_desktop --xinerama 1024x768,1024x768
start_melvogames
launcher=$(wait_window "$LAUNCHER_TITLE")
wait_until 5 "geometry_is $launcher '909 321 115 419'" ||
    fail "the strip is at $(geometry "$launcher"), not in the first monitor's corner 909 321"

# centred_on LEFT WINDOW: the window lies in the middle of the 1024 x 768 monitor whose left
# edge is LEFT (the frame is centred: the client area is a border right, a title bar down).
centred_on() {
    local x y w h
    read -r x y w h < <(geometry "$2")
    [ $((x - $1 - (1024 - w) / 2)) -ge 0 ] && [ $((x - $1 - (1024 - w) / 2)) -le 2 ] &&
        [ $((y - (768 - h) / 2)) -ge 0 ] && [ $((y - (768 - h) / 2)) -le 30 ]
}

game=$(open_game 71 '华容道' '539 370')
wait_until 5 "centred_on 0 $game" ||
    fail "华容道 is at $(geometry "$game"), not centred on the first monitor"
shot game
xdotool windowclose "$game"
wait_no_window '华容道' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

click_launcher_button 267
box=$(wait_window 'Melvo游戏集V1.21提示！')
wait_until 5 "centred_on 0 $box" ||
    fail "the instructions box is at $(geometry "$box"), not centred on the first monitor"
shot box
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_no_window 'Melvo游戏集V1.21提示！' 5

point_at 1500 400
(cd "$BIN_DIR" && exec ./"Orvane&Zizor" 2) >"$WORK/companion.log" 2>&1 &
PIDS+=($!)
LOGS+=(companion.log)
companion=$(wait_window 'Orvane软件&战略伙伴')
wait_until 5 "centred_on 1024 $companion" ||
    fail "the companion is at $(geometry "$companion"), not centred on the pointer's monitor"
shot companion

# The full-screen game covers the strip's monitor, not both.
story_title='=Zirel=询问:拯救\[仲裁者\]\?'
story=$(open_game 120 "$story_title")
xdotool windowactivate --sync "$story" key --clearmodifiers Return
wait_no_window "$story_title" 5
game=$(wait_window '救神族' 10)
wait_until 5 "[ \"\$(geometry $game)\" = '0 0 1024 768' ]" ||
    fail "the full-screen game is at $(geometry "$game"), not over the first monitor"
shot full-screen
echo "ok"
