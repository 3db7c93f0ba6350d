#!/usr/bin/env bash
# "救神族" lost while the program is minimised to the tray: one tray click brings the game
# back with its Retry/Cancel question above it, and the question can be answered from the
# keyboard: Return plays on, with nothing of the arbiter left in the corner it starts from;
# Escape ends the game and the strip comes back.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
wait_window "$LAUNCHER_TITLE" >/dev/null
wait_until 5 tray_icon_window || fail "no tray icon"

lost_title='=Zirel=询问:你还有信心拯救\[仲裁者\],拯救神族吗\?'

# Window ids bottom to top, in decimal.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do
        printf '%d\n' "$id"
    done
}

# above UPPER LOWER: UPPER lies higher in the window manager's stacking order.
above() {
    local order upper_at lower_at
    order=$(stacking)
    upper_at=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    lower_at=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [ -n "$upper_at" ] && [ -n "$lower_at" ] && [ "$upper_at" -gt "$lower_at" ]
}

click_launcher_button 120
story=$(wait_window '=Zirel=询问:拯救\[仲裁者\]\?' 10)
xdotool windowactivate --sync "$story" key --clearmodifiers Return
game=$(wait_window '救神族' 10)
# The needle far from where the arbiter comes down: it falls in a few seconds.
point_at 60 400
xdotool windowminimize "$game"
wait_no_window '救神族' 5
shot minimised

# The fall comes while nothing of the program shows: its question waits with the game.
sleep 5
[ -z "$(visible_window "$lost_title")" ] || fail "the question showed while the program was away"
kill -0 "$MELVO_PID" || fail "melvogames ended"

click_tray_icon
question=$(wait_window "$lost_title" 5)
[ -n "$(visible_window '救神族')" ] || fail "the game did not come back with its question"
wait_until 3 "above $question $game" ||
    fail "the question lies below the game (stacking: $(stacking | tr '\n' ' '), question $question, game $game)"
shot question-back
# Answered from the keyboard, as the focused window: no activation by the test.
wait_until 3 "[ \"\$(xdotool getactivewindow)\" = $question ]" ||
    fail "the question does not have the focus (active: $(xdotool getactivewindow))"
xdotool key --clearmodifiers Return # 重试
wait_no_window "$lost_title" 5
[ -n "$(visible_window '救神族')" ] || fail "Retry closed the game"

# Once the arbiter has flown out of the top-left corner again (in a tenth of a second), the
# corner shows the background picture stretched over the screen: no picture of the arbiter
# stays there from the scene built again as the game came back or the question went.
convert "$BIN_DIR/DAT/bj11.jpg" -resize '1024x768!' -crop 32x32+0+0 +repage "$WORK/corner.png"
corner_differs() { # pixels of the corner in the screenshot unlike the background's
    compare -metric AE -fuzz 15% "$SHOTS/$TEST_NAME-after-retry.png[32x32+0+0]" \
        "$WORK/corner.png" null: 2>&1 || true
}
wait_until 3 'shot after-retry && [ "$(corner_differs)" = 0 ]' ||
    fail "$(corner_differs) pixels of the top-left corner are not the background after Retry"

# The next fall asks again, above the game, and Escape ends the game.
question=$(wait_window "$lost_title" 8)
wait_until 3 "above $question $game" || fail "the second question lies below the game"
wait_until 3 "[ \"\$(xdotool getactivewindow)\" = $question ]" ||
    fail "the second question does not have the focus"
xdotool key --clearmodifiers Escape # 取消
wait_no_window '救神族' 5
wait_window "$LAUNCHER_TITLE" 5 >/dev/null
shot closed
kill -0 "$MELVO_PID" || fail "melvogames ended"
echo "ok"
