#!/usr/bin/env bash
# Start-up figures of the launcher beside a minimal Qt window, under Xvfb with openbox:
# time from launch to first paint, and peak memory (VmHWM) a second after.
# Usage: startup.sh <build folder> [runs]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-10}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
sleep 1

measure() { # name, folder, program
    local times=() peaks=()
    for _ in $(seq "$runs"); do
        (cd "$2" && MELVO_TRACE_STARTUP=$(date +%s%N) exec "./$3") 2>"$work/err" &
        local pid=$!
        sleep 1.5
        peaks+=("$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")")
        kill -9 "$pid"; wait "$pid" 2>/dev/null || true
        times+=("$(awk '/first paint after/ {print $4}' "$work/err")")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v name="$1" '{a[NR]=$1} END {printf "%-22s first paint: median %.1f ms (min %.1f, max %.1f)", name, a[int((NR+1)/2)], a[1], a[NR]}'
    printf '%s\n' "${peaks[@]}" | sort -n | awk '{a[NR]=$1} END {printf ", peak memory: median %.1f MiB\n", a[int((NR+1)/2)]/1024}'
}
measure "minimal Qt window" "$build/build-tools" bench_minimal_window
measure "melvogames launcher" "$build/bin" melvogames
