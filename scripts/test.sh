#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the end-to-end tests on the program
# as it ships, the model and window tests under AddressSanitizer and UBSan, and the fuzzers.
# Each test runs once: a failure is a finding. The time of each stage is shown at the end.
#
# The end-to-end tests mostly wait for an X server, so the sanitizer build, its tests and the
# fuzzers run beside them (the sanitizer lane). Its compilers run at idle priority: they take
# only the processor time the end-to-end tests leave, so those see the machine as before.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
timings=$(mktemp)
started=$SECONDS

# Runs a stage: its name, then the command. Its time goes to the table shown at the end.
stage() {
    local name=$1 begun=$SECONDS status=0
    shift
    echo "== $name ($(date +%T))"
    "$@" || status=$?
    printf '%5d s  %s (from %d s)\n' $((SECONDS - begun)) "$name" $((begun - started)) >>"$timings"
    return $status
}

lane_pid=
lane_log="$root/build/sanitizer-lane.log"
finish() {
    local status=$?
    # A stop in the main lane ends the sanitizer lane too: its process group, by its id.
    if [ -n "$lane_pid" ] && kill -0 "$lane_pid" 2>/dev/null; then
        kill -- "-$lane_pid" 2>/dev/null || true
        wait "$lane_pid" 2>/dev/null || true
    fi
    echo "== times"
    cat "$timings"
    printf '%5d s  in all\n' $((SECONDS - started))
    rm -f "$timings"
    exit $status
}
trap finish EXIT

idle() { chrt --idle 0 nice -n 19 "$@"; }

sanitizer_build() {
    # With clang, which compiles this build in a third of gcc's time (the main build is gcc's,
    # so both compilers see every source). Its pictures are drawn by the asset generator of
    # the main build: nothing but the tests and what they run is compiled again.
    CXX=clang++ idle cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DMELVO_SANITIZE=ON \
        -DMELVO_ASSETGEN="$root/build/build-tools/assetgen" >/dev/null &&
        idle cmake --build "$root/build-asan" -j"$jobs" --target unit_tests window_tests
}

sanitizer_tests() {
    # Leaks are errors; only those of system libraries that keep caches for the life of the
    # process (fonts, the X and D-Bus client libraries) are let through, by name. One test at
    # a time, as one of them ran beside the end-to-end tests before this lane existed.
    (cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j1 -L 'unit|window')
}

fuzzing() {
    # Built at idle priority. Each fuzzer then runs for its share of FUZZ_SECONDS at the
    # lowest ordinary priority: it always gets some time, so that no input seems to hang.
    FUZZ_SECONDS=${FUZZ_SECONDS:-60} FUZZ_BUILD_IDLE=1 nice -n 19 \
        bash "$root/scripts/fuzz.sh" "$root/build-fuzz"
}

# Started from inside a stage, where bash ignores set -e: hence the explicit &&.
sanitizer_lane() {
    stage "sanitizer build (address, undefined) of the model and window tests" sanitizer_build &&
        stage "sanitizer tests" sanitizer_tests &&
        stage "fuzzing" fuzzing
}

stage "dependencies" bash "$root/scripts/deps.sh" test

# Every C++ source as clang-format would write it (.clang-format at the top).
stage "format" bash -c "cd '$root' && git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror"

# The program as it ships, for the end-to-end tests; the model and window tests are built in
# the sanitizer lane only. Debug information as line tables (-g1): enough for stack traces and
# for perf and callgrind to name functions and lines; the rest of -g (variables and types, for
# a debugger) costs a third of the compile time and is not read here.
# The sanitizer lane starts once the asset generator it borrows is built.
build() {
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DMELVO_MODEL_AND_WINDOW_TESTS=OFF >/dev/null &&
        cmake --build "$root/build" -j"$jobs" --target assetgen &&
        start_sanitizer_lane &&
        cmake --build "$root/build" -j"$jobs"
}
start_sanitizer_lane() {
    # In a process group of its own (job control), so that it can be ended as a whole.
    set -m
    (trap - EXIT && sanitizer_lane) </dev/null >"$lane_log" 2>&1 &
    lane_pid=$!
    set +m
    echo "== the sanitizer lane runs beside; its output: $lane_log"
}
stage "build" build

# The end-to-end tests share one lock (their X desktop): one at a time, beside the rest.
end_to_end() { (cd "$root/build" && ctest --output-on-failure -j"$jobs"); }
status=0
stage "end-to-end, install and translation tests" end_to_end || status=$?

lane_status=0
wait "$lane_pid" || lane_status=$?
lane_pid=
echo "== the sanitizer lane's output"
cat "$lane_log"
[ "$status" -eq 0 ] || exit "$status"
[ "$lane_status" -eq 0 ] || exit "$lane_status"
echo "== all tests passed"
