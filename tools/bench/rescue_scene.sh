#!/usr/bin/env bash
# "救神族" from the story box's Return to its scene drawn, and its resident memory while it
# plays, on a real X server (Xvfb with openbox) at each screen size; medians over the runs.
# Usage: rescue_scene.sh <build folder> [runs] [WIDTHxHEIGHT...]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-7}
shift $(($# < 2 ? $# : 2))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1024x768 1920x1080 3840x2160)
bench="$build/build-tools/bench_rescue_scene"
work=$(mktemp -d)
pids=()
stop_servers() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}
cleanup() {
    stop_servers
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -p -m 0700 "$XDG_RUNTIME_DIR" "$HOME"
unset WAYLAND_DISPLAY

for size in "${sizes[@]}"; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$work/display")"
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    # From the program folder, where the game finds DAT/.
    (cd "$build/bin" && QT_QPA_PLATFORM=xcb "$bench" --runs "$runs") 2>"$work/err" ||
        { echo "$size failed:"; tail -n 20 "$work/err"; }
    stop_servers
done
