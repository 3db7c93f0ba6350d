#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: model, window and end-to-end
# tests, the same model and window tests under AddressSanitizer and UBSan, and the fuzzer.
# Each test runs once: a failure is a finding. The time of each stage is shown at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
timings=()
stage_started=$SECONDS
stage() {
    [ -z "${stage_name:-}" ] || timings+=("$(printf '%5d s  %s' $((SECONDS - stage_started)) "$stage_name")")
    stage_name=$1
    stage_started=$SECONDS
    [ -z "$1" ] || echo "== $1 ($(date +%T))"
}
# The times so far, also when a stage fails.
trap 'status=$?; stage ""; printf "%s\n" "${timings[@]}"; exit $status' EXIT

stage "dependencies"
bash "$root/scripts/deps.sh" test

stage "format"
# Every C++ source as clang-format would write it (.clang-format at the top).
(cd "$root" && git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror)

# Debug information as line tables (-g1): enough for the stack traces of the sanitizers and for
# perf and callgrind to name functions and lines; the rest of -g (variables and types, for a
# debugger) costs a third of the compile time and is not read here.
stage "build"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$root/build" -j"$jobs"

stage "test"
# The end-to-end tests share one lock (their X desktop): one at a time, beside the others.
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

stage "sanitizer build (address, undefined) of the model and window tests"
# Its pictures are drawn by the asset generator built above: nothing but the tests and what
# they run is compiled again.
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DMELVO_SANITIZE=ON -DMELVO_ASSETGEN="$root/build/build-tools/assetgen" >/dev/null
cmake --build "$root/build-asan" -j"$jobs" --target unit_tests window_tests

stage "sanitizer test"
# Leaks are errors; only those of system libraries that keep caches for the life of the
# process (fonts, the X and D-Bus client libraries) are let through, by name.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs" -L 'unit|window')

stage "fuzzing"
FUZZ_SECONDS=${FUZZ_SECONDS:-60} bash "$root/scripts/fuzz.sh" "$root/build-fuzz"

echo "== all tests passed"
