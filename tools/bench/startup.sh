#!/usr/bin/env bash
# Start-up figures of the launcher beside a minimal Qt window, under Xvfb with openbox:
# time from launch to first paint, and peak memory (VmHWM) a second after. A second floor is
# the same window writing three of the strip's captions in its Chinese face: a font file's
# pages, the shaper and the rasteriser are the least any window showing Chinese text costs.
# The three start in turn, run after run, so that a machine getting busier or quieter weighs
# on all alike.
# The launcher runs from a folder without the companion, so that no companion of an earlier
# run is still about while the next one starts (it starts after the first paint anyway).
# Usage: startup.sh <build folder> [runs]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-10}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p -m 0700 "$XDG_RUNTIME_DIR" "$work/launcher"
cp "$build/bin/melvogames" "$work/launcher/"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
sleep 1

# Starts the program once; appends its first paint and peak memory to the named files.
measure() { # name, folder, program, its arguments
    local name=$1 folder=$2
    shift 2
    (cd "$folder" && MELVO_TRACE_STARTUP=$(date +%s%N) exec "./$1" "${@:2}") 2>"$work/err" &
    local pid=$!
    sleep 1.5
    awk '/VmHWM/ {print $2}' "/proc/$pid/status" >>"$work/$name.peaks"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    awk '/first paint after/ {print $4}' "$work/err" >>"$work/$name.times"
}
median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
report() { # name, label
    sort -n "$work/$1.times" | awk -v label="$2" '{a[NR]=$1} END {printf "%-22s first paint: median %.1f ms (min %.1f, max %.1f)", label, a[int((NR+1)/2)], a[1], a[NR]}'
    printf ', peak memory: median %.1f MiB\n' "$(median "$work/$1.peaks" | awk '{print $1 / 1024}')"
}

for _ in $(seq "$runs"); do
    measure minimal "$build/build-tools" bench_minimal_window
    measure chinese "$build/build-tools" bench_minimal_window --chinese-text
    measure launcher "$work/launcher" melvogames
done
report minimal "minimal Qt window"
report chinese "with Chinese text"
report launcher "melvogames launcher"
ratios() { # floor name, label
    awk -v l="$(median "$work/launcher.times")" -v m="$(median "$work/$1.times")" \
        -v lp="$(median "$work/launcher.peaks")" -v mp="$(median "$work/$1.peaks")" -v label="$2" \
        'BEGIN {printf "launcher / %s: first paint %.2f x, peak memory %.2f x\n", label, l / m, lp / mp}'
}
ratios minimal "minimal window"
ratios chinese "minimal window with Chinese text"
