# Sourced by the benchmark scripts: start_desktop SIZE starts Xvfb at SIZE (e.g. 1024x768)
# and openbox on it, exports DISPLAY and waits until the window manager runs. The caller
# holds a work folder in $work and a pids array that its clean-up ends.
start_desktop() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$work/display")"
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
}
