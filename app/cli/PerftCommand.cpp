/*
 * Counts the leaf nodes of the move tree, either in one call or, with --divide, move by move at
 * the root. Both ways give the total on stdout, while the timing goes to stderr so that the output
 * can be compared between runs.
 */
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/Command.h"
#include "app/cli/DepthArgument.h"
#include "app/cli/Position.h"
#include "engine/Perft.h"

namespace Kestrix::Cli {

using namespace Assets::Project::ChessEngine;

int RunPerft(Arguments arguments) {
    bool divide = false;
    std::vector<std::string_view> positional;
    // The flag may stand anywhere, so it is taken out first and the rest keep their order: DEPTH
    // at 0, FEN at 1.
    for (const std::string_view argument : arguments) {
        if (argument == "--divide") {
            divide = true;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.empty()) {
        throw BadUsage("perft needs a DEPTH");
    }
    ExpectAtMost(positional, 2);
    const int depth = ParseDepth(positional[0]);
    const auto board = ReadPlayablePositionArgument(positional, 1);

    const auto started = std::chrono::steady_clock::now();
    Perft perft;
    std::int64_t leaves = 0;
    if (divide) {
        for (const Move& move : board->GenerateAllMoves()) {
            // A rejected move is skipped without UndoMove; only an accepted one is taken back.
            if (!board->DoMove(move)) {
                continue;
            }
            // At depth 1 the move just made is itself the leaf, so it counts as 1 and
            // CountLeafNodes is never asked for depth 0.
            const std::int64_t below = depth == 1 ? 1 : perft.CountLeafNodes(*board, depth - 1);
            board->UndoMove();
            std::cout << move.ToString() << ": " << below << '\n';
            leaves += below;
        }
    } else {
        leaves = perft.CountLeafNodes(*board, depth);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << leaves << std::endl;
    char line[160];
    std::snprintf(line, sizeof line, "perft %d: %lld leaf nodes in %.3f s, %.2f M leaf nodes/s",
                  depth, static_cast<long long>(leaves), seconds,
                  seconds > 0 ? static_cast<double>(leaves) / seconds / 1e6 : 0.0);
    std::cerr << line << std::endl;
    return ExitDone;
}

}  // namespace Kestrix::Cli
