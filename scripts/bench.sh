#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one of them (bench/, Google
# Benchmark), the program's start-up (bench_startup) among them. Not part of
# the tests: the figures depend on the machine.
#
#   bash scripts/bench.sh [Google Benchmark options, e.g. --benchmark_filter=Catalogue]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRONTICA_BUILD_BENCH=ON \
  -DBRONTICA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "${BRONTICA_BUILD_JOBS:-$(nproc)}" --target brontica_benchmarks
export QT_QPA_PLATFORM=offscreen
# The start-up benchmark also starts the program on an X server: a private
# Xvfb when there is one and no DISPLAY is given (BENCH_DISPLAY picks the
# display number).
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  export DISPLAY=":${BENCH_DISPLAY:-99}"
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"' EXIT
  sleep 1
fi
for program in "$build"/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
