#!/usr/bin/env bash
# "zuz" from the launcher: the mallet pointer, "开始", strikes on the field and on a puppy,
# space pauses, "退出" slides the window away and the launcher comes back with its own
# pointers.
source "$(dirname "$0")/lib.sh"
start_accessibility
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null

MALLET='32 32 9 22'
STRIKING='32 32 14 14'

game=$(open_game 169 zuz '245 352')
wait_no_window "$LAUNCHER_TITLE" 5
read -r x y w h < <(geometry "$game")
xprop -id "$game" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the game is not kept on top"

button() { # centre of a button of the bar by its left edge
    echo $((x + $1 + 19)) $((y + 325 + 14))
}

# The mallet over the field and over the button bar alike.
point_at $((x + 60)) $((y + 150))
wait_pointer 5 "$MALLET"
point_at $(button 163)
wait_pointer 5 "$MALLET"

# The level menu below "设置"; "飞狗级" gives a game of 30 seconds, time enough to look
# on a busy machine.
click_at $(button 83)
# Its top-left corner at client point (84, 349), just below the window.
pixel() {
    convert "$SHOTS/$TEST_NAME-menu.png" -crop "1x1+$1+$2" -format '%[fx:int(255*mean)]' info:
}
wait_until 5 'shot menu && [ "$(pixel $((x + 84 + 8)) $((y + 349 + 8)))" -gt 100 ]' ||
    fail "no menu at (84, 349)"
[ "$(pixel $((x + 84 - 4)) $((y + 349 + 8)))" = 0 ] || fail "the menu starts left of (84, 349)"
xdotool key Down Down Down Return
click_at $(button 3) # 开始

# Three strikes on the empty field are three misses; the striking mallet shows while the
# button is down.
point_at $((x + 60)) $((y + 150))
for _ in 1 2 3; do
    xdotool mousedown 1
    wait_pointer 2 "$STRIKING"
    xdotool mouseup 1
    wait_pointer 2 "$MALLET"
    sleep 0.3 # no double click
done

# Strikes on puppies: find one on the screen and hit its middle. Whether it is still there
# depends on how fast this machine looks; either way the strike is counted once.
holes=("10 10" "200 10" "100 100" "10 200" "200 200")
# "lit starred" for each of the five holes of a screenshot, one process for all five, since a
# puppy does not wait: the share of the pixels that are not black, and the share in the
# yellow of the stars that only a struck puppy shows.
hole_looks() {
    local hole hx hy crop lit=() starred=()
    for hole in "${holes[@]}"; do
        read -r hx hy <<<"$hole"
        crop=(-clone 0 -crop "32x32+$((x + hx))+$((y + hy))" +repage)
        lit+=('(' "${crop[@]}" -fill white +opaque black ')')
        starred+=('(' "${crop[@]}" -fill black +opaque '#FFDC28' -fill white -opaque '#FFDC28' ')')
    done
    convert "$1" "${lit[@]}" "${starred[@]}" -delete 0 -format '%[fx:mean]\n' info: |
        awk '{ v[NR] = $1 } END { for (i = 1; i <= 5; i++) print v[i], v[i + 5] }'
}
above() { awk -v m="$1" -v t="$2" 'BEGIN { exit !(m > t) }'; }
# A live puppy: lit, no stars; a struck one: its stars (15 of its 1024 pixels).
live() { above "$1" 0.2 && ! above "$2" 0.005; }
struck() { above "$2" 0.01; }
tries=0
caught=0
for _ in $(seq 10); do
    import -window root "$WORK/field.png"
    mapfile -t before < <(hole_looks "$WORK/field.png")
    for i in 0 1 2 3 4; do
        live ${before[$i]} || continue
        read -r hx hy <<<"${holes[$i]}"
        click_at $((x + hx + 16)) $((y + hy + 16))
        tries=$((tries + 1))
        sleep 0.1
        shot struck
        # Only a strike turns a live puppy into a struck one; one that went leaves black.
        mapfile -t after < <(hole_looks "$SHOTS/$TEST_NAME-struck.png")
        struck ${after[$i]} && caught=$((caught + 1))
        break
    done
    [ $tries -ge 3 ] && break
    sleep 0.1
done
[ $tries -gt 0 ] || fail "no puppy came in 10 looks"
sleep 0.2
shot playing

# Space pauses; the labels are read while nothing moves.
xdotool key space
wait_until 10 "window_texts zuz | grep -x '继续'" || fail "space did not pause: $(window_texts zuz | tr '\n' '|')"
# The labels, then the values of the same: 时间 逃跑 捉住 失手 总分.
mapfile -t texts < <(window_texts zuz)
seen=$(printf '%s|' "${texts[@]}")
[ "${texts[*]:0:5}" = "时间 逃跑 捉住 失手 总分" ] || fail "labels: $seen"
time_left=${texts[5]}
[ "$time_left" -gt 0 ] && [ "$time_left" -lt 300 ] || fail "the time does not run: $seen"
[ $((texts[7] + texts[8])) = $((3 + tries)) ] && [ "${texts[7]}" -ge "$caught" ] ||
    fail "strikes counted: $seen after 3 misses and $tries strikes at puppies ($caught seen struck)"
echo "puppies struck: ${texts[7]} of $tries ($caught seen struck)"
sleep 0.5
[ "$(window_texts zuz | sed -n 6p)" = "$time_left" ] || fail "the time runs while paused"
shot paused
xdotool key space
wait_until 10 "window_texts zuz | grep -x '暂停'" || fail "space did not resume"

click_at $(button 204) # 退出
wait_no_window 'zuz' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
shot closed

# The launcher's own pointers: the hand on its buttons, the arrow elsewhere.
point_at $((909 + 54)) $((321 + 169 + 18))
wait_until 5 "s=\$(pointer_shape); [ \"\$s\" != '$MALLET' ] && [ \"\$s\" != '$STRIKING' ]" ||
    fail "the mallet stays over the launcher"
on_button=$(pointer_shape)
point_at $((909 + 5)) $((321 + 5))
wait_until 5 "[ \"\$(pointer_shape)\" != '$on_button' ]" ||
    fail "one pointer ($on_button) over the whole launcher"
echo "ok"
