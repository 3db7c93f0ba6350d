#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts melvogames from its folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" run
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-release" -j"$(nproc)"
cd "$root/build-release/bin"
exec ./melvogames "$@"
