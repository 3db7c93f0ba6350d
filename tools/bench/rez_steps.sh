#!/usr/bin/env bash
# The falling-block window running a game at 100 ms steps, under Xvfb with openbox: CPU as %
# of a core over some seconds, paired with a minimal Qt window repainting a small square as
# often (what Qt and the X server cost any window that repaints ten times a second here), run
# after run; each pair's ratio and the median of the ratios. Then instructions per step under
# callgrind (repeatable on a loaded machine, unlike the CPU share): the window's own work, and
# the whole process of each beside the other.
# Usage: rez_steps.sh <build folder> [seconds] [steps] [pairs]
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
build=$(cd "$1" && pwd)
seconds=${2:-30}
steps=${3:-300}
pairs=${4:-5}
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
start_desktop 1024x768

# From the program folder, where the window finds DAT/.
cd "$build/bin"
cpu_share() { sed -n 's/.* cpu \([0-9.]*\) %.*/\1/p'; }
echo "== CPU as % of a core over $seconds s: rez at 100 ms steps, then a minimal Qt window"
echo "   repainting a 30 x 30 square every 100 ms"
ratios=()
for pair in $(seq "$pairs"); do
    rez=$("$bench" --seconds "$seconds" | cpu_share)
    floor=$("$build/build-tools/bench_minimal_window" --repaint-seconds "$seconds" | cpu_share)
    ratio=$(awk -v r="$rez" -v f="$floor" 'BEGIN {printf "%.2f", r / f}')
    ratios+=("$ratio")
    printf 'pair %d: rez %.2f %%, floor %.2f %%, ratio %s\n' "$pair" "$rez" "$floor" "$ratio"
done
printf '%s\n' "${ratios[@]}" | sort -n |
    awk '{a[NR]=$1} END {m = NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2;
         printf "median ratio rez / floor: %.2f over %d pairs\n", m, NR}'
if command -v valgrind >/dev/null; then
    echo "== instructions per step, $steps steps run straight (the window's own work)"
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*RunSteps*' \
        --callgrind-out-file="$work/callgrind.out" "$bench" --steps "$steps" 2>"$work/valgrind.err"
    awk -v steps="$steps" '/^(summary|totals):/ {printf "%.0f Ir per step (%s in all)\n", $2 / steps, $2; exit}' \
        "$work/callgrind.out"
    # The whole process, timer and event loop included: the difference between a long and a
    # short run, which cancels start-up and warm-up, over the steps between them.
    instructions() { # program and its arguments
        valgrind --tool=callgrind --callgrind-out-file="$work/whole.out" "$@" >/dev/null 2>"$work/valgrind.err"
        awk '/^(summary|totals):/ {print $2; exit}' "$work/whole.out"
    }
    echo "== instructions per 100 ms step of the whole process, the difference of a 9 s and a 3 s run"
    per_step() { # label, program and its arguments before the seconds
        local label=$1
        shift
        local short long
        short=$(instructions "$@" 3)
        long=$(instructions "$@" 9)
        awk -v s="$short" -v l="$long" -v label="$label" 'BEGIN {printf "%s: %.0f Ir per step\n", label, (l - s) / 60}'
    }
    per_step rez "$bench" --seconds
    per_step floor "$build/build-tools/bench_minimal_window" --repaint-seconds
fi
