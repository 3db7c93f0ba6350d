#!/usr/bin/env bash
# The falling-block window running a game at 100 ms steps, under Xvfb with openbox: CPU as %
# of a core over some seconds, and instructions per step under callgrind (repeatable on a
# loaded machine, unlike the CPU share).
# Usage: rez_steps.sh <build folder> [seconds] [steps]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-30}
steps=${3:-300}
bench="$build/build-tools/bench_rez_steps"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -p -m 0700 "$XDG_RUNTIME_DIR" "$HOME"
unset WAYLAND_DISPLAY
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

# From the program folder, where the window finds DAT/.
cd "$build/bin"
echo "== CPU over $seconds s"
"$bench" --seconds "$seconds"
if command -v valgrind >/dev/null; then
    echo "== instructions per step, $steps steps"
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*RunSteps*' \
        --callgrind-out-file="$work/callgrind.out" "$bench" --steps "$steps" 2>"$work/valgrind.err"
    awk -v steps="$steps" '/^(summary|totals):/ {printf "%.0f Ir per step (%s in all)\n", $2 / steps, $2; exit}' \
        "$work/callgrind.out"
fi
