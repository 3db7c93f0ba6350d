#!/usr/bin/env bash
# What every end-to-end test stands on holds: a window is found while other windows come and
# go; a failing command stops a test and names its line; a process left running fails the
# test, by id, and is ended; the bus helpers are known by their true process ids.
source "$(dirname "$0")/lib.sh"
start_accessibility
start_desktop

# D-Bus gives the process id as "(uint32 N,)": the session bus's own is the daemon started here.
[ "$(bus_pid --session org.freedesktop.DBus)" = "$SESSION_BUS_PID" ] ||
    fail "bus_pid says $(bus_pid --session org.freedesktop.DBus), the bus is $SESSION_BUS_PID"
for pid in "${PIDS[@]}"; do alive "$pid" || fail "recorded process $pid does not live"; done

xmessage -title target "a window that stays" &
PIDS+=($!)
target=$(wait_window target)
# Another client creates and destroys windows without pause, as programs do while starting.
python3 - >"$WORK/churn.log" <<'CHURN' &
import ctypes, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
    [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x.XCreateSimpleWindow.restype = ctypes.c_ulong
for name in ("XMapWindow", "XDestroyWindow"):
    getattr(x, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(display)
print("churning", flush=True)
while True:
    window = x.XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0)
    x.XStoreName(display, window, b"churn")
    x.XMapWindow(display, window)
    x.XSync(display, 0)
    x.XDestroyWindow(display, window)
    x.XSync(display, 0)
    time.sleep(0.002)
CHURN
PIDS+=($!)
wait_until 10 "[ -s '$WORK/churn.log' ]" || fail "no windows come and go"
for round in $(seq 30); do
    [ "$(visible_window target)" = "$target" ] || fail "round $round: the window was not found"
done
wait_until 1 "[ -z \"\$(visible_window target)\" ]" && fail "the window seemed gone"

# A script that stops on a failing command inside a function says where; one that leaves a
# process behind fails, and that process is ended.
cat >"$WORK/stops.sh" <<'STOPS'
source "$LIB"
quiet() { true; }
check() { quiet; false; }
check
STOPS
cat >"$WORK/leaves.sh" <<'LEAVES'
source "$LIB"
(exec -a left-behind sleep 60 &)
echo ok
LEAVES
for script in stops leaves; do
    LIB="$(dirname "$0")/lib.sh" bash "$WORK/$script.sh" "$BIN_DIR" "$WORK/shots" \
        >"$WORK/$script.out" 2>&1 && fail "$script.sh passed: $(cat "$WORK/$script.out")"
done
grep -qxF 'ERROR [stops] at stops.sh:3 < stops.sh:4: `false` ended with 1' "$WORK/stops.out" ||
    fail "stops.sh said: $(cat "$WORK/stops.out")"
grep -q 'processes outlived the test' "$WORK/leaves.out" || fail "leaves.sh said: $(cat "$WORK/leaves.out")"
left=$(sed -n 's/^  \([0-9]*\): left-behind.*/\1/p' "$WORK/leaves.out")
[ -n "$left" ] || fail "leaves.sh did not name the process: $(cat "$WORK/leaves.out")"
! alive "$left" || fail "the process left behind ($left) lives on"
echo "ok"
