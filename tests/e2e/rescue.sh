#!/usr/bin/env bash
# "救神族" from the launcher: the story box, a frameless window over the whole screen with
# the pointer hidden, the needle under the mouse, a fall, the question, Cancel.
source "$(dirname "$0")/lib.sh"

# Mean brightness (0..1) of a region of a screenshot: W H X Y.
brightness() {
    convert "$1" -crop "$2x$3+$4+$5" -colorspace Gray -format '%[fx:mean]' info:
}

start_accessibility
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
pointer_hidden && fail "the pointer is hidden over the launcher"

# The game opens with its story box.
story_title='=Zirel=询问:拯救\[仲裁者\]\?'
story=$(open_game 120 "$story_title")
wait_until 5 "window_texts '=Zirel=询问:拯救[仲裁者]?' | grep -F '=Zirel=祝你顺利!!!'" ||
    fail "the story box says: $(window_texts '=Zirel=询问:拯救[仲裁者]?' | tr '\n' '|')"
shot story
xdotool windowactivate --sync "$story" key --clearmodifiers Return
wait_no_window "$story_title" 5

game=$(wait_window '救神族' 10)
# At once, before the first fall: the needle where the arbiter first comes down (it flies at
# 45 degrees from the top-left corner), so the attempt goes on while the window is checked.
point_at 720 400
point_at 718 400
wait_no_window "$LAUNCHER_TITLE" 5
wait_until 5 "[ \"\$(geometry $game)\" = '0 0 1024 768' ]" ||
    fail "the game window is at $(geometry "$game"), not over the whole screen"
extents=$(xprop -id "$game" _NET_FRAME_EXTENTS)
case "$extents" in
*"0, 0, 0, 0"* | *"not found"*) ;;
*) fail "the game window has a frame: $extents" ;;
esac

# The needle follows the mouse along the bottom, 50 pixels above it.
wait_until 3 pointer_hidden || fail "the pointer shows over the game"
shot playing
needle=$(brightness "$SHOTS/$TEST_NAME-playing.png" 16 4 710 732)
elsewhere=$(brightness "$SHOTS/$TEST_NAME-playing.png" 16 4 300 732)
awk -v n="$needle" -v e="$elsewhere" 'BEGIN { exit !(n > 0.6 && n > e + 0.3) }' ||
    fail "no needle under the mouse (brightness $needle, elsewhere $elsewhere)"
sky=$(brightness "$SHOTS/$TEST_NAME-playing.png" 1024 600 0 0)
awk -v m="$sky" 'BEGIN { exit !(m > 0.03) }' || fail "no background picture ($sky)"

# Away from the needle, the arbiter falls: at the layer's 15 ms it crosses a 768-pixel screen
# in about 2.5 s.
point_at 60 400
lost_title='=Zirel=询问:你还有信心拯救\[仲裁者\],拯救神族吗\?'
question=$(wait_window "$lost_title" 8)
wait_until 5 "window_texts '=Zirel=询问:你还有信心拯救[仲裁者],拯救神族吗?' | grep -F '（注：『取消』则退出本程序！）'" ||
    fail "the question says: $(window_texts '=Zirel=询问:你还有信心拯救[仲裁者],拯救神族吗?' | tr '\n' '|')"
wait_until 3 "! pointer_hidden" || fail "the pointer is hidden during the question"
shot question
xdotool windowactivate --sync "$question" key --clearmodifiers Escape # 取消

wait_no_window '救神族' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
launcher=$(visible_window "$LAUNCHER_TITLE")
read -r x y w h < <(geometry "$launcher")
point_at $((x + w / 2)) $((y + 5))
wait_until 3 "! pointer_hidden" || fail "the pointer stays hidden after the game"
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
