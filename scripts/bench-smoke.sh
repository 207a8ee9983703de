#!/usr/bin/env bash
# A few seconds of the engine benchmarks whose loops must never touch the heap: fails when one
# of them allocates. It first runs a benchmark that allocates on purpose and insists that it is
# caught, so a counter that stopped counting cannot pass for a clean run.
# Usage: scripts/bench-smoke.sh BUILD_DIR
set -euo pipefail
bench="$1/bench/engine/kestrix_engine_bench"
[ -x "$bench" ] || { echo "bench-smoke: no $bench" >&2; exit 1; }
allocation_free='BM_InnerLoopWithoutHeap|BM_GenerateAllMoves|BM_DoAndUndoEveryMove'

run() {
  KESTRIX_BENCH_SELF_CHECK=1 "$bench" --benchmark_filter="$1" --benchmark_min_time=0.05 \
    --benchmark_format=console 2>&1
}
# A line per benchmark; a caught allocation is an error line or a nonzero count.
caught() { grep -E 'heap allocation inside|heap_allocations=[1-9]' <<<"$1" >/dev/null; }

check=$(run 'BM_AllocatesOnPurpose')
if ! caught "$check"; then
  echo "bench-smoke: the allocation counter missed an allocation on purpose:" >&2
  echo "$check" >&2
  exit 1
fi
result=$(run "$allocation_free")
echo "$result" | grep -E '^BM_'
if caught "$result"; then
  echo "bench-smoke: an allocation-free benchmark allocated" >&2
  exit 1
fi
count=$(grep -cE '^BM_.*heap_allocations=0' <<<"$result" || true)
if [ "$count" != 3 ]; then
  echo "bench-smoke: expected 3 allocation-free benchmarks, found $count" >&2
  exit 1
fi
echo "bench-smoke: no heap allocation in the allocation-free benchmarks"
