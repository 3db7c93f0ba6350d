#!/usr/bin/env bash
# The strip comes up in the bottom-right corner, above other windows, with no task-bar
# entry, and a tray icon in the task bar's tray.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
strip=$(wait_window "$LAUNCHER_TITLE")
wait_until 5 "[ \"\$(xwininfo -id $strip | awk '/Absolute upper-left X/ {print \$NF}')\" = 909 ]" || true
[ "$(geometry "$strip")" = "909 321 115 419" ] || fail "strip at $(geometry "$strip")"
xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "strip is listed in the task bar"
xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "strip is not kept above"
wait_until 5 tray_icon_window || fail "no tray icon"

# A normal window raised over the corner stays below the strip.
xmessage -geometry 500x500+600+250 -title cover "a normal window" &
PIDS+=($!)
cover=$(wait_window cover)
xdotool windowactivate --sync "$cover" windowraise "$cover" || true
sleep 0.5
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' || true)
strip_hex=$(printf '0x%x' "$strip")
cover_hex=$(printf '0x%x' "$cover")
strip_at=$(echo "$stacking" | grep -n -i "^$strip_hex$" | cut -d: -f1)
cover_at=$(echo "$stacking" | grep -n -i "^$cover_hex$" | cut -d: -f1)
[ -n "$strip_at" ] && [ -n "$cover_at" ] || fail "windows not in the stacking list"
[ "$strip_at" -gt "$cover_at" ] || fail "strip is below the raised window"
# On screen the hatch is visible where the normal window would cover it.
shot strip
greens=$(convert "$SHOTS/$TEST_NAME-strip.png" -crop 1x60+923+460 txt:- | grep -c '#26D934' || true)
[ "$greens" -gt 5 ] || fail "the strip's hatch is not on screen where the other window overlaps it"
echo "ok"
