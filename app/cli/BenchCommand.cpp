/*
 * Runs the engine's bench over its standard positions and prints one line per entry, then a total
 * and a signature line. The signature is the total node count next to the depth, so it leaves out
 * the timings.
 */
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "app/cli/DepthArgument.h"
#include "app/cli/Position.h"
#include "app/cli/SearchCommands.h"
#include "engine/SearchBench.h"

namespace Kestrix::Cli {

namespace {

double NodesPerSecond(std::int64_t nodes, std::int64_t microseconds) {
    // Converts to double before scaling, so a large node count cannot overflow: 3,000,000 nodes in
    // 1,500,000 microseconds give 2,000,000. A run too short to measure gives 0 instead of a
    // division by zero.
    return microseconds > 0 ? static_cast<double>(nodes) * 1e6 / static_cast<double>(microseconds)
                            : 0.0;
}

}  // namespace

int RunBench(Arguments arguments) {
    ExpectAtMost(arguments, 1);
    const int depth = arguments.empty() ? 5 : ParseDepth(arguments[0]);

    namespace Engine = Assets::Project::ChessEngine;
    Engine::BenchResult result;
    try {
        result = Engine::RunBench(Engine::StandardBenchPositions(), depth);
    } catch (const std::invalid_argument& error) {
        throw PositionRefused(error.what());
    }

    char line[200];
    for (const Engine::BenchEntry& entry : result.Entries) {
        std::snprintf(line, sizeof line, "%-14s %6s %12lld nodes %9.3f s %12.0f nodes/s",
                      entry.Name.c_str(), entry.BestMove.c_str(),
                      static_cast<long long>(entry.NodesVisited),
                      static_cast<double>(entry.ElapsedMicroseconds) / 1e6,
                      NodesPerSecond(entry.NodesVisited, entry.ElapsedMicroseconds));
        std::cout << line << '\n';
    }
    // The label is 21 wide because the entry lines use 14 for the name, a space and 6 for the
    // move, which keeps the number columns aligned.
    std::snprintf(line, sizeof line, "%-21s %12lld nodes %9.3f s %12.0f nodes/s", "total",
                  static_cast<long long>(result.TotalNodes),
                  static_cast<double>(result.TotalMicroseconds) / 1e6,
                  NodesPerSecond(result.TotalNodes, result.TotalMicroseconds));
    std::cout << line << '\n';
    std::cout << "bench depth " << depth << " signature " << result.TotalNodes << std::endl;
    return ExitDone;
}

}  // namespace Kestrix::Cli
