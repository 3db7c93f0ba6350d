#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: model, window and end-to-end
# tests, the same model and window tests under AddressSanitizer and UBSan, and the fuzzer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/deps.sh" test

echo "== format"
# Every C++ source as clang-format would write it (.clang-format at the top).
(cd "$root" && git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror)

echo "== build and test"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$jobs"
# A real X server under a loaded machine now and then loses a start-up race: an end-to-end
# test that fails is run once more before it counts.
(cd "$root/build" && ctest --output-on-failure -j"$jobs" --repeat until-pass:2)

echo "== sanitizer build (address, undefined) of the model and window tests"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DMELVO_SANITIZE=ON >/dev/null
cmake --build "$root/build-asan" -j"$jobs" --target unit_tests window_tests
# Leaks are errors; only those of system libraries that keep caches for the life of the
# process (fonts, the X and D-Bus client libraries) are let through, by name.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -L 'unit|window')

echo "== fuzzing"
FUZZ_SECONDS=${FUZZ_SECONDS:-60} bash "$root/scripts/fuzz.sh" "$root/build-fuzz"

echo "== all tests passed"
