#!/usr/bin/env bash
# The launcher starts the real companion window; ticking its box stores the choice, after
# which a start by the launcher (mode 1) ends at once with 1 and no window; a start by hand
# with "2 2" shows the ticked box and the honour roll, and ends with 0 when closed.
source "$(dirname "$0")/lib.sh"
# The test's own settings only: no user copy from elsewhere.
export XDG_CONFIG_HOME="$HOME/.config"
rm -f "$XDG_CONFIG_HOME/melvogames/Orvane&Zizor.dll"
start_desktop
# Ticking writes the settings file: work on a copy of the program folder.
copy="$WORK/program"
cp -r "$BIN_DIR" "$copy"
settings="$copy/Orvane&Zizor.dll"
TITLE='Orvane软件&战略伙伴'

start_melvogames "$copy"
wait_window "$LAUNCHER_TITLE" >/dev/null
companion=$(wait_window "$TITLE")
companion_pid=$(xdotool getwindowpid "$companion")
PIDS+=("$companion_pid")
read -r x y w h < <(geometry "$companion")
[ "$w $h" = "592 416" ] || fail "companion window is $w x $h"
[ "$x $y" = "$(((1024 - 592) / 2)) $(((768 - 416) / 2))" ] || fail "not centred: $x,$y"
sleep 0.5
shot started
# The box's square (client 35 + 154, 15 + 349 + 11) before and after the tick.
box_crop() { convert "$SHOTS/$TEST_NAME-$1.png" -crop "16x17+$((x + 189))+$((y + 375))" +repage "$WORK/$1-box.png"; }
box_crop started

grep -q '^ShowGG' "$settings" && fail "the shipped settings already hold the choice"
click_at $((x + 35 + 154 + 8)) $((y + 15 + 349 + 11 + 8))
wait_until 5 "grep -q '^ShowGG=1' '$settings'" || fail "ticking stored nothing"
point_at 5 5
sleep 0.3
shot ticked
box_crop ticked
[ "$(compare -metric AE "$WORK/started-box.png" "$WORK/ticked-box.png" null: 2>&1)" != 0 ] ||
    fail "the box looks unticked"
cmp -s <(grep -av '^ShowGG=1' "$settings") <(grep -av '^ShowGG=1' "$BIN_DIR/Orvane&Zizor.dll") ||
    fail "ticking changed more than one line"

# Its close button ends it; the launcher's 退出 ends the collection.
click_at $((x + 35 + 24 + 2 + 38)) $((y + 15 + 349 + 4 + 2 + 12))
wait_until 5 "! kill -0 $companion_pid" || fail "the close button did not end the companion"
click_launcher_button 365
wait_until 5 "! kill -0 $MELVO_PID" || fail "退出 did not end the collection"

# Started as the collection starts it: ends with 1 and shows nothing.
(cd "$copy" && ./"Orvane&Zizor" 1) && code=0 || code=$?
[ "$code" -eq 1 ] || fail "mode 1 with the stored choice ended with $code"
start_melvogames "$copy"
wait_window "$LAUNCHER_TITLE" >/dev/null
sleep 1
[ -z "$(visible_window "$TITLE")" ] || fail "the companion showed despite the stored choice"

# By hand with "2 2": the ticked box and the honour roll.
(cd "$copy" && exec ./"Orvane&Zizor" 2 2) >"$WORK/companion.log" 2>&1 &
by_hand=$!
PIDS+=("$by_hand")
companion=$(wait_window "$TITLE")
read -r x y w h < <(geometry "$companion")
sleep 0.5
shot honour-roll
box_crop honour-roll
[ "$(compare -metric AE "$WORK/ticked-box.png" "$WORK/honour-roll-box.png" null: 2>&1)" = 0 ] ||
    fail "the box does not show the stored choice"
# Inside the list, below its rows: white; the feature page would show its button-face memo.
pixel=$(convert "$SHOTS/$TEST_NAME-honour-roll.png" -format '%[pixel:p{'$((x + 339))','$((y + 330))'}]' info:)
[ "$pixel" = "srgb(255,255,255)" ] || [ "$pixel" = "white" ] ||
    fail "the honour roll is not the active page ($pixel)"
click_at $((x + 35 + 24 + 2 + 38)) $((y + 15 + 349 + 4 + 2 + 12))
wait "$by_hand" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "closing the window ended with $code"
echo "ok"
