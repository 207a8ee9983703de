#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "bench/engine/AllocationCounter.h"
#include "engine/Board.h"
#include "engine/Constants.h"
#include "engine/Perft.h"

namespace {

using namespace Assets::Project::ChessEngine;

constexpr const char* StartFen = Assets::Project::ChessEngine::kStartPositionFen;
constexpr const char* KiwipeteFen =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Heap allocations made while the benchmark loop ran, reported per run; anything but zero in
// the engine's inner loop is a fault, so the benchmark then fails.
class AllocationWatch {
  public:
    explicit AllocationWatch(benchmark::State& state)
        : state(state), before(EngineBench::HeapAllocations()) {}
    void Report() {
        const std::uint64_t made = EngineBench::HeapAllocations() - before;
        state.counters["heap_allocations"] = static_cast<double>(made);
        if (made != 0) {
            state.SkipWithError("heap allocation inside the engine's inner loop");
        }
    }

  private:
    benchmark::State& state;
    std::uint64_t before;
};

// Perft leaf nodes per second, single thread, every leaf made and taken back.
void PerftBenchmark(benchmark::State& state, const char* fen) {
    Board board(fen);
    Perft perft;
    const int depth = static_cast<int>(state.range(0));
    // The count's per-level move lists are made once, by a count of the same depth on a board
    // with two lone kings; the measured counts then reuse them.
    Board kingsOnly("k7/8/8/8/8/8/8/7K w - - 0 1");
    perft.CountLeafNodes(kingsOnly, depth);
    std::int64_t leaves = 0;
    AllocationWatch watch(state);
    for (auto _ : state) {
        leaves += perft.CountLeafNodes(board, depth);
    }
    watch.Report();
    state.counters["leaves_per_second"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
}

void BM_PerftStart(benchmark::State& state) {
    PerftBenchmark(state, StartFen);
}
BENCHMARK(BM_PerftStart)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

void BM_PerftKiwipete(benchmark::State& state) {
    PerftBenchmark(state, KiwipeteFen);
}
BENCHMARK(BM_PerftKiwipete)->Arg(4)->Unit(benchmark::kMillisecond);

// The four operations the search runs at every node, on positions reached by random play: once
// the boards are built, not one heap allocation.
void BM_InnerLoopWithoutHeap(benchmark::State& state) {
    std::mt19937 random(7);
    std::vector<Board*> boards;
    Board start(StartFen);
    Board kiwipete(KiwipeteFen);
    boards.push_back(&start);
    boards.push_back(&kiwipete);
    MoveList moves;
    std::int64_t operations = 0;
    AllocationWatch watch(state);
    for (auto _ : state) {
        for (Board* board : boards) {
            // A random walk of up to 200 plies and back, testing every move on the way.
            int made = 0;
            for (int ply = 0; ply < 200; ++ply) {
                board->GenerateAllMoves(moves);
                int legal = 0;
                for (const Move& move : moves) {
                    if (board->DoMove(move)) {
                        board->UndoMove();
                        ++legal;
                    }
                    benchmark::DoNotOptimize(board->IsSquareAttacked(
                        move.ToSq(), static_cast<Color>(board->OnTurn() ^ 1)));
                    operations += 3;
                }
                if (legal == 0) {
                    break;
                }
                const Move chosen =
                    moves[static_cast<int>(random() % static_cast<unsigned>(moves.Count))];
                if (board->DoMove(chosen)) {
                    ++made;
                }
                ++operations;
            }
            for (; made > 0; --made) {
                board->UndoMove();
            }
        }
    }
    watch.Report();
    state.counters["operations_per_second"] =
        benchmark::Counter(static_cast<double>(operations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InnerLoopWithoutHeap)->Unit(benchmark::kMillisecond);

void BM_GenerateAllMoves(benchmark::State& state) {
    const Board board(KiwipeteFen);
    MoveList moves;
    AllocationWatch watch(state);
    for (auto _ : state) {
        board.GenerateAllMoves(moves);
        benchmark::DoNotOptimize(moves.Count);
    }
    watch.Report();
}
BENCHMARK(BM_GenerateAllMoves);

void BM_DoAndUndoEveryMove(benchmark::State& state) {
    Board board(KiwipeteFen);
    const MoveList moves = board.GenerateAllMoves();
    AllocationWatch watch(state);
    for (auto _ : state) {
        for (const Move& move : moves) {
            if (board.DoMove(move)) {
                board.UndoMove();
            }
        }
    }
    watch.Report();
    state.SetItemsProcessed(state.iterations() * moves.Count);
}
BENCHMARK(BM_DoAndUndoEveryMove);

void BM_BoardFootprint(benchmark::State& state) {
    for (auto _ : state) {
        Board board(StartFen);
        benchmark::DoNotOptimize(board.StateKey());
    }
    // What one board weighs without its principal-variation table: the object itself plus the
    // take-back records reserved on the heap when it is built.
    state.counters["board_bytes"] = static_cast<double>(sizeof(Board));
    state.counters["history_bytes"] =
        static_cast<double>(Board::ReservedHistory * sizeof(UndoMove));
}
BENCHMARK(BM_BoardFootprint);

// A benchmark that allocates on purpose, registered only when KESTRIX_BENCH_SELF_CHECK is set: the
// smoke run of the test command uses it to see that an allocation is caught at all.
void BM_AllocatesOnPurpose(benchmark::State& state) {
    AllocationWatch watch(state);
    for (auto _ : state) {
        auto block = std::make_unique<int>(1);
        benchmark::DoNotOptimize(block.get());
    }
    watch.Report();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (std::getenv("KESTRIX_BENCH_SELF_CHECK") != nullptr)
        benchmark::RegisterBenchmark("BM_AllocatesOnPurpose", BM_AllocatesOnPurpose);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
