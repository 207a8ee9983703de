#include "engine/Perft.h"

#include <string>

#include "engine/Exceptions.h"

namespace Assets::Project::ChessEngine {

std::int64_t Perft::CountLeafNodes(Board& board, int depth) {
    if (depth < 1) {
        throw Exceptions::IllegalArgumentException(
            "Perft testing depth should be at least 1. Provided: " + std::to_string(depth));
    }
    leafNodes = 0;
    if (levels.size() < static_cast<std::size_t>(depth)) {
        levels.resize(static_cast<std::size_t>(depth));
    }
    RecursivePerft(board, depth);
    return leafNodes;
}

void Perft::RecursivePerft(Board& board, int depth) {
    if (depth == 0) {
        ++leafNodes;
        return;
    }
    MoveList& moves = levels[static_cast<std::size_t>(depth - 1)];
    board.GenerateAllMoves(moves);
    for (const Move& move : moves) {
        if (board.DoMove(move)) {
            // The last level counts its legal moves here instead of one call per leaf; every
            // leaf is still made and taken back.
            if (depth == 1) {
                ++leafNodes;
            } else {
                RecursivePerft(board, depth - 1);
            }
            board.UndoMove();
        }
    }
}

}  // namespace Assets::Project::ChessEngine
