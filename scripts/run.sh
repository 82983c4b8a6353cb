#!/usr/bin/env bash
# Builds the program (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRONTICA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target tarsivel -j "$(nproc)"
exec "$build/src/tarsivel" "$@"
