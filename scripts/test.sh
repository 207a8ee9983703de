#!/usr/bin/env bash
# Runs every test: the Release suite, the suite under AddressSanitizer + UndefinedBehaviorSanitizer,
# the task and match tests under ThreadSanitizer, the FEN fuzzer for a short fixed time, the
# window tests under Xvfb and the browser build in headless Chromium. Installs what is missing first.
# KESTRIX_SKIP_WEB=1 leaves out the browser stage (for measuring the other stages by hand; CI and
# a plain run do every stage).
set -euo pipefail
cd "$(dirname "$0")/.."

# Seconds, and no build needed: a broken layer rule or a scene object name used as a C++
# identifier fails before anything is compiled.
echo "=== Layer rule (includes point down only) ==="
bash scripts/layer-check.sh
echo "=== Names (no scene object name as a C++ identifier) ==="
bash scripts/names-check.sh

bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
# ccache keys on paths relative to the checkout, so a clone in another folder on the same machine
# (CI) reuses what an earlier run compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export SDL_AUDIODRIVER=dummy
export CTEST_OUTPUT_ON_FAILURE=1
# Tests write their stored settings and logs here, never into the user's own data folder.
export KESTRIX_DATA_DIR="${KESTRIX_DATA_DIR:-$(mktemp -d)}"

step() { echo; echo "=== $* (at ${SECONDS} s) ==="; }

step "Release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
step "Release tests"
ctest --preset release -j "$jobs"
step "Source format"
bash scripts/format-check.sh
step "Benchmark smoke (allocation-free loops stay allocation-free)"
bash scripts/bench-smoke.sh build/release

step "AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
step "Sanitizer tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan -j "$jobs"

step "ThreadSanitizer build (task and match tests)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target kestrix_tsan_tests
TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan -j "$jobs" -L tsan

if command -v clang++ >/dev/null 2>&1; then
  step "Fuzzing FEN reading (short fixed time)"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target fuzz_fen
  for f in build/fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    corpus=$(mktemp -d)
    "$f" -max_total_time="${KESTRIX_FUZZ_SECONDS:-20}" -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
    rm -rf "$corpus"
  done
fi

if [ "${KESTRIX_SKIP_WEB:-0}" = 1 ]; then
  step "Browser build and test skipped (KESTRIX_SKIP_WEB=1)"
else
  step "Browser build and test (WebAssembly in headless Chromium)"
  bash tests/web/run.sh
fi

step "All test stages passed"
echo "test command: ${SECONDS} s"
