#!/usr/bin/env bash
# Media figures on SDL's dummy audio driver (a real device thread, no sound card needed):
# the first PlaySoundFile with and without a head start, then idle CPU and wake-ups.
# Usage: media.sh <build folder> [runs]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-5}
bench="$build/build-tools/bench_media"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for head in 0 500; do
    echo "== first sound after a head start of $head ms, $runs runs"
    for _ in $(seq "$runs"); do "$bench" --head-start-ms "$head" --idle-seconds 0; done
done
echo "== idle after one sound"
"$bench" --head-start-ms 500 --idle-seconds 10
