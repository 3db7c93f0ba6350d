#!/usr/bin/env bash
# Two monitors, the primary on the right of a wider one: the strip takes the primary's
# bottom-right corner, and a game and a box open centred on that monitor.
source "$(dirname "$0")/lib.sh"
start_desktop --screen 2304x768 \
    --randr '--setmonitor left 1280/338x768/270+0+0 none' \
    --randr '--setmonitor right 1024/270x768/203+1280+0 screen' \
    --randr '--output screen --primary'
start_melvogames
launcher=$(wait_window "$LAUNCHER_TITLE")
LAUNCHER_X=$((1280 + 1024 - 115))
wait_until 5 "geometry_is $launcher '$LAUNCHER_X 321 115 419'" ||
    fail "the strip is at $(geometry "$launcher"), not in the primary's corner $LAUNCHER_X 321"
shot strip

# centred_on_primary WINDOW: the window lies in the middle of the right monitor (the frame is
# centred, so the client area is a border's width right and a title bar's height down).
centred_on_primary() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    [ $((x - 1280 - (1024 - w) / 2)) -ge 0 ] && [ $((x - 1280 - (1024 - w) / 2)) -le 2 ] &&
        [ $((y - (768 - h) / 2)) -ge 0 ] && [ $((y - (768 - h) / 2)) -le 30 ]
}

game=$(open_game 71 '华容道')
wait_until 5 "centred_on_primary $game" ||
    fail "华容道 is at $(geometry "$game"), not centred on the primary monitor 1280..2304"
shot game
xdotool windowclose "$game"
wait_no_window '华容道' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

click_launcher_button 267
box=$(wait_window 'Melvo游戏集V1.21提示！')
wait_until 5 "centred_on_primary $box" ||
    fail "the instructions box is at $(geometry "$box"), not centred on the primary monitor"
shot box
xdotool windowactivate --sync "$box" key Return
wait_no_window 'Melvo游戏集V1.21提示！' 5
echo "ok"
