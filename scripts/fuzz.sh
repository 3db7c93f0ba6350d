#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each on a scratch copy of its seed corpus, so that
# the corpora in the repository do not grow. Non-zero exit on any finding.
#   scripts/fuzz.sh [build-dir]   (default build-fuzz; FUZZ_SECONDS in all, default 60,
#                                  shared between the fuzzers; FUZZ_BUILD_IDLE=1 compiles at
#                                  idle priority, beside other work)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(realpath -m "${1:-build-fuzz}")"
seconds="${FUZZ_SECONDS:-60}"

# name, corpus folder, longest input
fuzzers=("points24_fuzz points24 256" "profile_fuzz profile 8192")
each=$((seconds / ${#fuzzers[@]}))
[ "$each" -ge 1 ] || each=1

CXX=clang++ cmake -S "$root" -B "$build_dir" -DMELVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
build=(cmake --build "$build_dir" --target points24_fuzz profile_fuzz -j "$(nproc)")
[ "${FUZZ_BUILD_IDLE:-}" != 1 ] || build=(chrt --idle 0 "${build[@]}")
"${build[@]}"

artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

status=0
for fuzzer in "${fuzzers[@]}"; do
    read -r name corpus max_len <<<"$fuzzer"
    mkdir -p "$scratch/$corpus"
    cp "$root"/fuzz/corpus/"$corpus"/* "$scratch/$corpus"/
    result=0
    "$build_dir"/bin/"$name" "$scratch/$corpus" -max_total_time="$each" -max_len="$max_len" \
        -timeout=10 -artifact_prefix="$artifacts/$name-" -print_final_stats=1 || result=$?
    if [ "$result" -ne 0 ]; then
        echo "$name found a problem (exit $result); inputs are in $artifacts" >&2
        status=$result
    fi
done
exit "$status"
