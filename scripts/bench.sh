#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one of them (bench/, Google
# Benchmark). Not part of the tests: the figures depend on the machine.
#
#   bash scripts/bench.sh [Google Benchmark options, e.g. --benchmark_filter=Catalogue]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRONTICA_BUILD_BENCH=ON \
  -DBRONTICA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target brontica_benchmarks
export QT_QPA_PLATFORM=offscreen
for program in "$build"/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
