#!/usr/bin/env bash
# On a desktop with no notification area, minimising a window of the program and bringing
# it back still reach the game: "zuz" playing pauses while minimised and plays on when it
# comes back; paused by the player, it plays on while minimised and is paused again when it
# comes back, its clock moved on.
source "$(dirname "$0")/lib.sh"

start_desktop --no-tray
[ "$(selection_owner _NET_SYSTEM_TRAY_S0)" = 0 ] || fail "a tray is there"

start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
click_launcher_button 169
game=$(wait_window 'zuz')
read -r x y w h < <(geometry "$game")

# crop NAME W H X Y: a part of the screen, in client coordinates of the game.
crop() {
    import -window root -crop "$2x$3+$((x + $4))+$((y + $5))" +repage "$WORK/$1.png"
}
same() { [ "$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1)" = 0 ]; }
time_label() { crop "$1" 40 16 15 289; }
pause_caption() { crop "$1" 39 20 43 329; }

iconic() { xprop -id "$game" WM_STATE | grep -q 'window state: Iconic'; }
minimise() {
    xdotool windowminimize "$game"
    wait_until 5 iconic || fail "the game window is not minimised"
    wait_no_window zuz 5
    [ -z "$(visible_window "$LAUNCHER_TITLE")" ] || fail "the strip showed while the game ran"
}
bring_back() {
    xdotool windowactivate "$game"
    wait_until 5 "! iconic" || fail "the game window did not come back"
    wait_window zuz 5 >/dev/null
    sleep 0.3
}

pause_caption idle
click_at $((x + 3 + 19)) $((y + 325 + 14)) # 开始
sleep 0.5

# Playing: minimised and back, it plays on.
minimise
sleep 1
bring_back
pause_caption running
same running idle || fail "the game came back paused"
time_label a
sleep 0.3
time_label b
same a b && fail "the clock stands after coming back"
shot playing

# Paused by the player: minimising plays on, coming back pauses again.
xdotool key space
sleep 0.3
pause_caption paused
same paused running && fail "space did not pause"
time_label before
shot paused
minimise
sleep 2
bring_back
time_label after
sleep 0.3
time_label later
shot paused-again
same after later || fail "the game plays on after coming back"
same after before && fail "the game did not play while minimised: the clock stood"
pause_caption back
same back paused || fail "the pause caption changed"
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
