#!/usr/bin/env bash
# "rez": a lone Alt leaves the keys with the game. Alt, then Left and Space: the brick moves
# one column and the game pauses, with the window still open; Alt, then Return resumes it;
# the menu's Ctrl+Q still closes the window.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

click_launcher_button 23
game=$(wait_window 'rez')
read -r x y _ h < <(geometry "$game")
top=$((y + h - 382)) # the client area's top edge on the screen

# "left top" of the red cells in the well of a screenshot; nothing without any.
brick_at() {
    convert "$SHOTS/$TEST_NAME-$1.png" -crop "300x360+$((x + 10))+$((top + 10))" +repage \
        -fill black +opaque red -format '%@' info: |
        awk -F'[x+]' '$1 > 0 && $2 > 0 { print $3, $4 }'
}
# Sets BRICK_LEFT and BRICK_TOP from a screenshot, or stops.
locate_brick() {
    local at
    at=$(brick_at "$1") || fail "cannot read the screenshot $1"
    [ -n "$at" ] || fail "no brick in the well in the screenshot $1"
    read -r BRICK_LEFT BRICK_TOP <<<"$at"
}

xdotool windowactivate --sync "$game" key Return
# The first brick comes a second after the start.
wait_until 5 "shot started && [ -n \"\$(brick_at started)\" ]" || fail "no brick after the start"
locate_brick started
left0=$BRICK_LEFT

xdotool key alt
xdotool key Left
xdotool key space
sleep 0.3
[ -n "$(visible_window rez)" ] || fail "Alt, Left, Space closed the game"
shot after-alt-left-space
locate_brick after-alt-left-space
left1=$BRICK_LEFT top1=$BRICK_TOP
[ "$left1" = $((left0 - 30)) ] ||
    fail "Left after Alt did not move the brick one column (from $left0 to $left1)"

# Paused by the Space: the brick stays where it is through the next steps.
sleep 2.5
shot paused
locate_brick paused
left2=$BRICK_LEFT top2=$BRICK_TOP
[ "$left2 $top2" = "$left1 $top1" ] ||
    fail "the game did not pause: the brick went from $left1,$top1 to $left2,$top2"

# Alt, then Return: Enter resumes the game, which goes on stepping.
xdotool key alt
xdotool key Return
wait_until 4 "shot resumed && [ \"\$(brick_at resumed | cut -d' ' -f2)\" != '$top1' ]" ||
    fail "Return after Alt did not resume the game"
[ -n "$(visible_window rez)" ] || fail "Alt, Return closed the game"

xdotool key ctrl+q
wait_no_window 'rez' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
kill -0 "$MELVO_PID" || fail "melvogames ended with the game"
echo "ok"
