#!/usr/bin/env bash
# Builds the program as it is shipped (Release, no tests) into build/release;
# prints the path of the program. The run command and the X server stage of
# the tests build it this way, so they start the same program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRONTICA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target tarsivel -j "${BRONTICA_BUILD_JOBS:-$(nproc)}" >&2
echo "$build/src/tarsivel"
