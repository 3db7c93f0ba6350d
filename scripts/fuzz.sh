#!/usr/bin/env bash
# Builds the 24-point evaluator fuzzer with clang and runs it on a scratch copy of the seed
# corpus, so that the corpus in the repository does not grow. Non-zero exit on any finding.
#   scripts/fuzz.sh [build-dir]        (default build-fuzz; FUZZ_SECONDS, default 60)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(realpath -m "${1:-build-fuzz}")"
seconds="${FUZZ_SECONDS:-60}"

CXX=clang++ cmake -S "$root" -B "$build_dir" -DMELVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target points24_fuzz -j "$(nproc)"

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/points24/* "$corpus"/

artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

status=0
"$build_dir"/bin/points24_fuzz "$corpus" -max_total_time="$seconds" -max_len=256 -timeout=10 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 || status=$?
if [ "$status" -ne 0 ]; then
    echo "points24_fuzz found a problem (exit $status); inputs are in $artifacts" >&2
fi
exit "$status"
