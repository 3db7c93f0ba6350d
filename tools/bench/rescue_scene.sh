#!/usr/bin/env bash
# "救神族" from the story box's Return to its scene drawn, and its resident memory while it
# plays beside its floor, on a real X server (Xvfb with openbox) at each screen size; medians
# over the runs.
# Usage: rescue_scene.sh <build folder> [runs] [WIDTHxHEIGHT...]
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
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

# The floor for the memory while playing: a minimal Qt window's resident memory on the same
# screen, plus two screen-sized surfaces of 32-bit pixels (the window's buffer and one more).
floor_memory() { # size
    QT_QPA_PLATFORM=xcb "$build/build-tools/bench_minimal_window" >/dev/null 2>&1 &
    local pid=$!
    sleep 1.5
    local minimal
    minimal=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v kb="$minimal" -v size="$1" 'BEGIN {split(size, s, "x");
        surface = s[1] * s[2] * 4 / 1048576;
        printf "%s floor: minimal window %.1f MiB + two surfaces of %.1f MiB = %.1f MiB\n",
               size, kb / 1024, surface, kb / 1024 + 2 * surface}'
}

for size in "${sizes[@]}"; do
    start_desktop "$size"
    # From the program folder, where the game finds DAT/.
    (cd "$build/bin" && QT_QPA_PLATFORM=xcb "$bench" --runs "$runs") 2>"$work/err" ||
        { echo "$size failed:"; tail -n 20 "$work/err"; }
    floor_memory "$size"
    stop_servers
done
