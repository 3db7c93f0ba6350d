#!/usr/bin/env bash
# Started as the collection starts it (mode "1"), the companion shows its window without
# taking the keyboard focus: the window that was active stays active once the companion's
# window is mapped, started by hand over another program's window or by the launcher.
source "$(dirname "$0")/lib.sh"
# This user has not declined the companion's window.
rm -f "$XDG_CONFIG_HOME/melvogames/Orvane&Zizor.dll"
start_desktop
TITLE='Orvane软件&战略伙伴'

# --- Another program's window is active.
xmessage -title 'focus holder' 'The keyboard focus stays here.' &
PIDS+=($!)
holder=$(wait_window 'focus holder')
xdotool windowactivate --sync "$holder" 2>/dev/null || true
wait_until 5 "[ \"\$(xdotool getactivewindow)\" = $holder ]" ||
    fail "the xmessage did not become active"
(cd "$BIN_DIR" && exec ./"Orvane&Zizor" 1) >"$WORK/companion.log" 2>&1 &
companion_pid=$!
PIDS+=("$companion_pid")
companion=$(wait_window "$TITLE")
xwininfo -id "$companion" | grep -q IsViewable || fail "the companion's window is not mapped"
# Time for the window manager and the program to act on the new window.
sleep 1
shot over-xmessage
active=$(xdotool getactivewindow)
[ "$active" = "$holder" ] ||
    fail "the active window went from the xmessage ($holder) to $active (companion $companion)"
kill "$companion_pid"
wait "$companion_pid" 2>/dev/null || true
wait_no_window "$TITLE" 5

# --- The launcher starts it: the focus stays where it was, or on the launcher if that takes it.
copy="$WORK/program"
cp -r "$BIN_DIR" "$copy"
before=$(xdotool getactivewindow)
start_melvogames "$copy"
strip=$(wait_window "$LAUNCHER_TITLE")
companion=$(wait_window "$TITLE")
PIDS+=("$(xdotool getwindowpid "$companion")")
sleep 1
shot over-launcher
active=$(xdotool getactivewindow)
[ "$active" = "$before" ] || [ "$active" = "$strip" ] ||
    fail "the active window went from $before to $active (strip $strip, companion $companion)"
echo "ok"
