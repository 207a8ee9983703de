/*
 * Runs the analysis search on the standard bench positions, with the same time limit for each, and
 * prints a table row per position and a closing summary. One search object serves the whole run
 * and is cleared before each position, so a row does not depend on the rows above it. The totals
 * gathered along the way feed only the summary.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/engine/AllocationCounter.h"
#include "engine/Board.h"
#include "engine/Playability.h"
#include "engine/San.h"
#include "engine/SearchBench.h"
#include "engine/analysis/AnalysisSearch.h"

namespace {

namespace Engine = Assets::Project::ChessEngine;
namespace Analysis = Assets::Project::ChessEngine::Analysis;

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number becomes 0 in atoll, so it ends at the usage message just as 0 or a
    // negative time does.
    const std::int64_t milliseconds = argc > 1 ? std::atoll(argv[1]) : 1000;
    if (milliseconds <= 0) {
        std::fprintf(stderr, "usage: kestrix_analysis_bench [MILLISECONDS]\n");
        return 2;
    }
    Analysis::AnalysisSearch search(64);
    std::printf("%-22s %5s %5s %7s %10s %7s %6s %7s %s\n", "position", "depth", "sel", "score",
                "nodes", "knps", "ms", "allocs", "hint");
    std::int64_t totalNodes = 0;
    std::int64_t totalMilliseconds = 0;
    int totalDepth = 0;
    int count = 0;
    int depthCount = 0;
    for (const Engine::BenchPosition& position : Engine::StandardBenchPositions()) {
        Engine::Board board(position.Fen);
        // A position skipped here gets no row and enters neither the count nor the totals.
        if (Engine::NormalisePosition(board)) {
            continue;
        }
        search.Clear();
        Analysis::SearchLimits limits;
        limits.hardMilliseconds = milliseconds;
        // Read right around Run, so building the board, clearing the search and formatting the row
        // stay out of the figure.
        const std::uint64_t allocationsBefore = EngineBench::HeapAllocations();
        const Analysis::SearchResult result = search.Run(board, limits);
        const std::uint64_t allocations = EngineBench::HeapAllocations() - allocationsBefore;
        // Nodes per millisecond equal thousands of nodes per second: 3,000,000 nodes in 1,500 ms
        // give 2,000. A search reported as 0 ms counts as one, which avoids dividing by zero.
        const std::int64_t knps =
            result.milliseconds > 0 ? result.nodes / result.milliseconds : result.nodes;
        const std::string hint = result.best.IsNone() ? "-" : Engine::ToSan(board, result.best);
        const bool mate = Analysis::IsMateScore(result.score);
        std::string score = mate ? "#" : "";
        score += std::to_string(mate ? Analysis::MateInMoves(result.score) : result.score);
        std::printf("%-22s %5d %5d %7s %10lld %7lld %6lld %7llu %s\n", position.Name.c_str(),
                    result.depth, result.selectiveDepth, score.c_str(),
                    static_cast<long long>(result.nodes), static_cast<long long>(knps),
                    static_cast<long long>(result.milliseconds),
                    static_cast<unsigned long long>(allocations), hint.c_str());
        totalNodes += result.nodes;
        totalMilliseconds += result.milliseconds;
        // A forced mate ends the deepening early and says nothing about the reach.
        if (!mate) {
            totalDepth += result.depth;
            ++depthCount;
        }
        ++count;
    }
    // Both divisors must be above zero, so a run with nothing but forced mates prints no summary.
    // Depths 20 and 24 plus one mate give 3 positions with mean depth 22.0, while nodes and time
    // include the mate.
    if (depthCount > 0 && totalMilliseconds > 0) {
        std::printf(
            "%d positions: mean depth %.1f (without the forced mates), %lld nodes, %lld knps\n",
            count, static_cast<double>(totalDepth) / depthCount, static_cast<long long>(totalNodes),
            static_cast<long long>(totalNodes / totalMilliseconds));
    }
    return 0;
}
