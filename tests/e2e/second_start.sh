#!/usr/bin/env bash
# A second start shows one box, exits 0 after OK, and leaves the first instance running.
source "$(dirname "$0")/lib.sh"
start_desktop
start_melvogames
first=$MELVO_PID
strip=$(wait_window "$LAUNCHER_TITLE")
wait_until 5 tray_icon_window || fail "no tray icon"

(cd "$BIN_DIR" && exec ./melvogames) >"$WORK/second.log" 2>&1 &
second=$!
PIDS+=($second)
title='Melvo游戏集V1.21提示！'
box=$(wait_window "$title")
[ "$(search_windows --onlyvisible --name "^$title\$" | wc -l)" -eq 1 ] || fail "more than one box"
[ "$(search_windows --onlyvisible --pid "$second" | wc -l)" -eq 1 ] || fail "the second start shows more than its box"
xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the box is listed in the task bar"
shot box
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_until 5 "! kill -0 $second" || fail "the second start did not end after OK"
wait "$second" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "second start exit code $code"
kill -0 "$first" || fail "the first instance died"
[ "$(visible_window "$LAUNCHER_TITLE")" = "$strip" ] || fail "the first strip is gone"
echo "ok"
