#!/usr/bin/env bash
# Builds the tests and runs them headless: first a normal build, then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# of the parsers for a bounded time each (scripts/fuzz.sh; the seconds per
# target are BRONTICA_FUZZ_SECONDS, 60 unless set). Between the last two, the
# program as the run command builds it is driven on an X server
# (scripts/xvfb_stage.sh). Any failure, sanitizer report or fuzzer finding
# fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
# BRONTICA_BUILD_JOBS caps the build and test jobs (every core unless set).
jobs="${BRONTICA_BUILD_JOBS:-$(nproc)}"

run_suite() {
  local build="$1"; shift
  cmake -S "$root" -B "$build" "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

# Elapsed time of the run so far, for the stage headings.
elapsed() { printf '%dm%02ds' $((SECONDS / 60)) $((SECONDS % 60)); }

# The builds here carry no more debug information than the sanitizers need
# for line numbers in their reports: full debug information costs a fifth of
# the build time.
echo "== Tests"
run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer (at $(elapsed))"
source "$root/scripts/sanitizer_env.sh"
# A plain test program ends with an abort at the first report.
export ASAN_OPTIONS="$ASAN_OPTIONS:abort_on_error=1"
asan="$root/build/asan"
cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DBRONTICA_SANITIZE=ON >/dev/null
cmake --build "$asan" -j "$jobs" --target brontica_tests
# The program for the X server stage is built while the sanitizer tests run
# one at a time and leave the other cores idle.
release_log="$root/build/release-build.log"
mkdir -p "$root/build"
# In a process group of its own, so that a failing run stops it whole.
setsid --wait bash "$root/scripts/build_release.sh" >"$release_log" 2>&1 &
release_build=$!
trap 'kill -- -"$release_build" 2>/dev/null || true' EXIT
# One process per test executable: a sanitizer start-up per test case would
# cost more than the tests themselves.
ran=0
for test in "$asan"/tests/test_*; do
  [ -f "$test" ] && [ -x "$test" ] || continue
  echo "-- $(basename "$test")"
  "$test" --gtest_brief=1
  ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
  echo "No test executable in $asan/tests" >&2
  exit 1
fi

echo "== The program on an X server (at $(elapsed))"
if ! wait "$release_build"; then
  cat "$release_log" >&2
  echo "The program did not build" >&2
  exit 1
fi
bash "$root/scripts/xvfb_stage.sh" "$(tail -n1 "$release_log")"

echo "== Fuzz targets (at $(elapsed))"
bash "$root/scripts/fuzz.sh" "${BRONTICA_FUZZ_SECONDS:-60}"
echo "== Done in $(elapsed)"
