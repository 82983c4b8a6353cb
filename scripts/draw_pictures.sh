#!/usr/bin/env bash
# Draws the program's pictures anew into resources/pictures (they are kept in
# the repository; run this after changing tools/picturegen).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/pictures"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRONTICA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target brontica_picturegen -j 4
QT_QPA_PLATFORM=offscreen "$build/tools/brontica_picturegen" "$root/resources/fonts" "$root/resources/pictures"
