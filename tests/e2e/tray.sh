#!/usr/bin/env bash
# A click on the strip's background puts it away, the tray icon brings it back to its
# corner and puts it away again; a double click leaves it as it was.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
strip=$(wait_window "$LAUNCHER_TITLE")
wait_until 5 tray_icon_window || fail "no tray icon"

for button in 1 3 2; do
    click_at $((909 + 12)) $((321 + 200)) "$button"
    wait_no_window "$LAUNCHER_TITLE" 5
    click_tray_icon
    wait_window "$LAUNCHER_TITLE" 5 >/dev/null
    [ "$(geometry "$strip")" = "909 321 115 419" ] || fail "back at $(geometry "$strip")"
done
shot shown

click_tray_icon
wait_no_window "$LAUNCHER_TITLE" 5
shot away
click_tray_icon
wait_window "$LAUNCHER_TITLE" 5 >/dev/null

id=$(tray_icon_window)
read -r x y w h < <(geometry "$id")
point_at $((x + w / 2)) $((y + h / 2))
# A double click: two presses 120 ms apart.
xdotool click 1 sleep 0.12 click 1
sleep 1 # time for a wrong toggle to show: nothing is meant to change
[ -n "$(visible_window "$LAUNCHER_TITLE")" ] || fail "a double click left the strip away"

# While a window of the program runs, a tray click hides the whole program and the next
# brings the window back; the strip stays hidden until that window closes.
expect_covered_toggle click_tray_icon
echo "ok"
