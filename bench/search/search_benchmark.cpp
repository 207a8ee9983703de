/*
 * Measures the engine's search and its move table with Google Benchmark. The search cases run from
 * a fixed depth of 1, where set-up costs dominate, to deeper searches that also report nodes per
 * second, and the table is then timed without any search around it. Whatever a case builds before
 * its state loop is left out of the timing, while everything inside the loop counts, so where a
 * board or table is declared decides what is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/Board.h"
#include "engine/Constants.h"
#include "engine/Move.h"
#include "engine/PvTable.h"
#include "engine/SearchBench.h"
#include "engine/SearchInfo.h"

namespace {

namespace Engine = Assets::Project::ChessEngine;

constexpr const char* StartFen = Assets::Project::ChessEngine::kStartPositionFen;

// One search at depth 1 of the start position on a board that has searched before: what is left
// is the search's fixed cost per move, above all the table's clear.
void SearchStartPositionDepthOne(benchmark::State& state) {
    Engine::Board board(StartFen);
    for (auto _ : state) {
        // A fresh info for each search, so no limit or count carries over from the last one.
        Engine::SearchInfo info;
        info.DepthLimit = 1;
        benchmark::DoNotOptimize(board.SearchPosition(info));
    }
}
BENCHMARK(SearchStartPositionDepthOne)->Unit(benchmark::kMicrosecond);

// The same on a new board each time, as when a game starts.
void SearchNewBoardDepthOne(benchmark::State& state) {
    for (auto _ : state) {
        // Declared inside the loop on purpose: building the board and destroying it are part of
        // the time.
        Engine::Board board(StartFen);
        Engine::SearchInfo info;
        info.DepthLimit = 1;
        benchmark::DoNotOptimize(board.SearchPosition(info));
    }
}
BENCHMARK(SearchNewBoardDepthOne)->Unit(benchmark::kMicrosecond);

// Takes the depth from the registered argument. The board is kept between passes, so all but the
// first search on it run on a board already used.
void SearchStartPosition(benchmark::State& state) {
    Engine::Board board(StartFen);
    std::int64_t nodes = 0;
    for (auto _ : state) {
        Engine::SearchInfo info;
        info.DepthLimit = static_cast<int>(state.range(0));
        benchmark::DoNotOptimize(board.SearchPosition(info));
        nodes += info.NodesVisited;
    }
    // A rate counter is divided by the elapsed time when reported: 3,000,000 nodes over 2 seconds
    // show as 1.5 million a second.
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchStartPosition)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

// The practice positions at depth 5, as `kestrix-cli bench 5` searches them.
void SearchPracticePositions(benchmark::State& state) {
    std::int64_t nodes = 0;
    for (auto _ : state) {
        const Engine::BenchResult result =
            Engine::RunBench(Engine::StandardBenchPositions(), static_cast<int>(state.range(0)));
        nodes += result.TotalNodes;
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchPracticePositions)->Arg(5)->Unit(benchmark::kMillisecond);

// Stores an entry and at once looks up the same key. The key is stepped by a multiply and an add
// that wrap at 64 bits, so each pass brings a different one.
void PvTableStoreAndProbe(benchmark::State& state) {
    Engine::PvTable table;
    table.Clear();
    std::uint64_t key = 0x9E3779B97F4A7C15ull;
    const Engine::Move move = Engine::Move::Make(35, 55);
    for (auto _ : state) {
        key = key * 6364136223846793005ull + 1442695040888963407ull;
        table.StoreHashEntry(key, 3, move, 10, 2);
        Engine::PvTableValue value;
        benchmark::DoNotOptimize(table.TryGetValue(key, value));
        // Keeps the table from growing without bound however many passes are run; the clear falls
        // inside the timed loop.
        if (table.Count() > 200'000) {
            table.Clear();
        }
    }
}
BENCHMARK(PvTableStoreAndProbe);

void PvTableClear(benchmark::State& state) {
    Engine::PvTable table;
    for (auto _ : state) {
        // Nothing is stored between clears, so this is the cost of clearing an already empty
        // table.
        table.Clear();
        // Makes the compiler treat the cleared memory as read, so it cannot drop the writes.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PvTableClear);

}  // namespace

BENCHMARK_MAIN();
