#!/usr/bin/env bash
# Resident memory while each window is opened and closed again and again, on the offscreen
# platform and on a real X server (Xvfb with openbox); each window in a process of its own.
# Usage: window_memory.sh <build folder> [cycles] [offscreen|xcb|both] [bench options...]
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
build=$(cd "$1" && pwd)
cycles=${2:-1000}
platforms=${3:-both}
shift $(($# < 3 ? $# : 3))
windows=(blocks slider puppy rescue points24 about)
bench="$build/build-tools/bench_window_memory"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -p -m 0700 "$XDG_RUNTIME_DIR" "$HOME"
unset WAYLAND_DISPLAY

run_all() { # platform, bench options...
    local platform=$1
    shift
    echo "== $platform, $cycles cycles per window"
    # From the program folder, where the windows find DAT/.
    for window in "${windows[@]}"; do
        (cd "$build/bin" && QT_QPA_PLATFORM=$platform "$bench" --cycles "$cycles" "$@" "$window") \
            2>"$work/$window.err" ||
            { echo "$window failed:"; tail -n 20 "$work/$window.err"; }
    done
}

if [ "$platforms" != xcb ]; then
    screen="$work/screen.json"
    echo '{"screens":[{"name":"s0","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96}]}' \
        >"$screen"
    run_all "offscreen:configfile=$screen" "$@"
fi
if [ "$platforms" != offscreen ]; then
    start_desktop 1024x768
    run_all xcb "$@"
fi
