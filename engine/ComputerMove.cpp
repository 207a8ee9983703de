#include "engine/ComputerMove.h"

#include <algorithm>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

Move FindComputerMove(Board& board, SearchInfo& info, std::string& report) {
    if (info.DepthLimit >= 1) {
        report = board.SearchPosition(info);
        if (!board.PvMoves.empty()) {
            return board.PvMoves.front();
        }
    }
    // No line: a drawn root stops the search at once, and a depth below 1 searches nothing
    // (PvMoves may even hold a stale line of an earlier search). Search again with the root
    // exempt from the draw test; the draw rules still apply to every position below it.
    const int requestedDepth = info.DepthLimit;
    const bool requestedExemption = info.ExemptRootFromDraw;
    info.DepthLimit = std::max(requestedDepth, 1);
    info.ExemptRootFromDraw = true;
    info.NodesVisited = 0;
    board.PvMoves.clear();
    report = board.SearchPosition(info);
    info.DepthLimit = requestedDepth;
    info.ExemptRootFromDraw = requestedExemption;
    return board.PvMoves.empty() ? Move() : board.PvMoves.front();
}

}  // namespace Assets::Project::ChessEngine
