#!/usr/bin/env bash
# The companion beside the executable is started once with exactly the argument "1" and
# never through a shell; when absent nothing is started. It does not inherit the lock.
source "$(dirname "$0")/lib.sh"
start_desktop
copy="$WORK/folder with space"
cp -r "$BIN_DIR" "$copy"
companion="$copy/Orvane&Zizor"
cat >"$companion" <<'STANDIN'
#!/bin/sh
folder=$(dirname "$0")
echo $$ >>"$folder/companion.pid"
printf 'argc=%s\n' "$#" >>"$folder/companion.log"
for arg in "$@"; do printf 'arg=%s\n' "$arg" >>"$folder/companion.log"; done
exec sleep 30
STANDIN
chmod +x "$companion"

start_melvogames "$copy"
wait_window "$LAUNCHER_TITLE" >/dev/null
wait_until 5 "[ -s '$copy/companion.log' ]" || fail "companion not started"
sleep 1
# Each start's own process id (kept by its exec): the processes this test ends, also on failure.
mapfile -t companion_pids <"$copy/companion.pid"
PIDS+=("${companion_pids[@]}")
companion_pid=${companion_pids[0]}
[ "$(cat "$copy/companion.log")" = "$(printf 'argc=1\narg=1')" ] ||
    fail "companion started as: $(cat "$copy/companion.log")"

# The companion lives on after the launcher dies; it must not keep the lock.
kill -9 "$MELVO_PID"
wait "$MELVO_PID" 2>/dev/null || true
wait_no_window "$LAUNCHER_TITLE"
kill -0 "$companion_pid" || fail "the companion died with the launcher"
rm "$companion" "$copy/companion.log" "$copy/companion.pid"
start_melvogames "$copy"
wait_window "$LAUNCHER_TITLE" >/dev/null
[ -z "$(visible_window 'Melvo游戏集V1.21提示！')" ] || fail "the lock was kept by the companion"
sleep 1
[ ! -e "$copy/companion.log" ] || fail "something started without a companion"
kill "$companion_pid" || fail "the companion ended early"
echo "ok"
