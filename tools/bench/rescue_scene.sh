#!/usr/bin/env bash
# "救神族" from the story box's Return to its scene drawn, and its resident memory while it
# plays, on a real X server (Xvfb with openbox) at each screen size; medians over the runs.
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

for size in "${sizes[@]}"; do
    start_desktop "$size"
    # From the program folder, where the game finds DAT/.
    (cd "$build/bin" && QT_QPA_PLATFORM=xcb "$bench" --runs "$runs") 2>"$work/err" ||
        { echo "$size failed:"; tail -n 20 "$work/err"; }
    stop_servers
done
