#!/usr/bin/env bash
# The strip comes up in the bottom-right corner, above other windows, with no task-bar
# entry, and a tray icon in the task bar's tray.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
strip=$(wait_window "$LAUNCHER_TITLE")
wait_until 5 "geometry_is $strip '909 321 115 419'" || fail "strip at $(geometry "$strip")"
xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "strip is listed in the task bar"
xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "strip is not kept above"
wait_until 5 tray_icon_window || fail "no tray icon"
# The program's icon, at its size and its double, comes to the window manager once the strip
# has been drawn.
icon_sizes() { xprop -id "$strip" -notype 32c _NET_WM_ICON | head -c 300; }
wait_until 5 "icon_sizes | grep -q '_NET_WM_ICON = 96, 96,'" ||
    fail "the strip has no 96 x 96 icon: $(icon_sizes)"

# A normal window raised over the corner stays below the strip.
xmessage -geometry 500x500+600+250 -title cover "a normal window" &
PIDS+=($!)
cover=$(wait_window cover)
xdotool windowactivate --sync "$cover" windowraise "$cover" || true
# "strip cover": each window's place in the stacking order, bottom first (empty if absent).
places() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' || true)
    echo "$(grep -n -i -x "$(printf '0x%x' "$strip")" <<<"$stacking" | cut -d: -f1)" \
        "$(grep -n -i -x "$(printf '0x%x' "$cover")" <<<"$stacking" | cut -d: -f1)"
}
# The raised window is active (on top of the normal windows), and the strip stays above it.
wait_until 5 '[ "$(xdotool getactivewindow)" = "$cover" ] && read -r s c < <(places) &&
    [ -n "$s" ] && [ -n "$c" ] && [ "$s" -gt "$c" ]' ||
    fail "the strip is not above the raised window: places (strip, cover) $(places)," \
        "active $(xdotool getactivewindow 2>&1)"
# On screen the hatch is visible where the normal window would cover it.
shot strip
greens=$(convert "$SHOTS/$TEST_NAME-strip.png" -crop 1x60+923+460 txt:- | grep -c '#26D934' || true)
[ "$greens" -gt 5 ] || fail "the strip's hatch is not on screen where the other window overlaps it"
echo "ok"
