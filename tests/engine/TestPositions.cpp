/*
 * Turns move texts into generated moves and back, so tests can write games as "e2e4". Play relies
 * on FindMove for each text and on DoMove to refuse illegal moves.
 */
#include "tests/engine/TestPositions.h"

#include <gtest/gtest.h>

namespace EngineTests {

using Assets::Project::ChessEngine::Board;
using Assets::Project::ChessEngine::Move;

Move FindMove(const Board& board, const std::string& text) {
    for (const Move& move : board.GenerateAllMoves()) {
        if (move.ToString() == text) {
            return move;
        }
    }
    // Records the failure without stopping; the caller then receives a default move.
    ADD_FAILURE() << "no generated move " << text;
    return Move();
}

std::vector<std::string> MoveTexts(const Board& board) {
    std::vector<std::string> texts;
    for (const Move& move : board.GenerateAllMoves()) {
        texts.push_back(move.ToString());
    }
    return texts;
}

void Play(Board& board, const std::vector<std::string>& moves) {
    for (const std::string& text : moves) {
        // A failed assertion leaves Play only, and the calling test runs on.
        ASSERT_TRUE(board.DoMove(FindMove(board, text))) << text;
    }
}

}  // namespace EngineTests
