#!/usr/bin/env bash
# Builds the fuzz targets of the parsers with clang (libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for a bounded
# time, starting from its seeds in tests/fuzz/<target>/seeds. Any crash, leak,
# timeout, memory blow-up or sanitizer report fails the run; the input that
# caused it is left in build/fuzz/findings/<target>/. A target's file
# tests/fuzz/<target>/flags, when there is one, adds libFuzzer flags of its
# own (a larger -max_len, for example).
#
#   bash scripts/fuzz.sh [seconds per target (60)] [target ...]
#
# All targets run side by side, so that the run takes the seconds per target
# whatever the number of processors.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
build="$root/build/fuzz"
bash "$root/scripts/setup.sh"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$root"/tests/fuzz/*/seeds; do
    targets+=("$(basename "$(dirname "$dir")")")
  done
fi

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DBRONTICA_BUILD_FUZZ=ON -DBRONTICA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "${BRONTICA_BUILD_JOBS:-$(nproc)}" --target brontica_fuzzers

export QT_QPA_PLATFORM=offscreen
source "$root/scripts/sanitizer_env.sh"

# Runs one target; its output goes to build/fuzz/logs/<target>.log.
fuzz_one() {
  local target="$1"
  local corpus="$build/corpus/$target" findings="$build/findings/$target"
  local flags=()
  [ -f "$root/tests/fuzz/$target/flags" ] && read -r -a flags <"$root/tests/fuzz/$target/flags"
  mkdir -p "$corpus" "$findings" "$build/logs"
  "$build/tests/fuzz/fuzz_$target" "$corpus" "$root/tests/fuzz/$target/seeds" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$findings/" "${flags[@]}" >"$build/logs/$target.log" 2>&1
}

failed=()
report() {
  local target="$1" status="$2" log="$build/logs/$1.log"
  local runs rate
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
  if [ "$status" -eq 0 ]; then
    echo "-- $target: ${runs:-?} inputs in ${seconds} s (${rate:-?}/s), no finding"
  else
    echo "-- $target: FAILED (exit $status); the end of $log:"
    tail -n 60 "$log"
    ls "$build/findings/$target"
    failed+=("$target")
  fi
}

echo "== Fuzzing ${targets[*]} for ${seconds} s each, side by side"
pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids+=($!)
done
for k in "${!targets[@]}"; do
  status=0
  wait "${pids[$k]}" || status=$?
  report "${targets[$k]}" "$status"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
