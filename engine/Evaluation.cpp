/*
 * Ties the board to SearchEvaluation: its square tables are initialised from there, and the score
 * is turned to the side to move.
 */
#include <array>

#include "engine/Board.h"
#include "engine/SearchEvaluation.h"

namespace Assets::Project::ChessEngine {

const std::array<int, 64> Board::PawnPositionValue = SearchEvaluation::PawnTable;
const std::array<int, 64> Board::KnightPositionValue = SearchEvaluation::KnightTable;
const std::array<int, 64> Board::BishopPositionValue = SearchEvaluation::BishopTable;
const std::array<int, 64> Board::RookPositionValue = SearchEvaluation::RookTable;
const std::array<int, 64> Board::Mirror64 = SearchEvaluation::MirrorTable;

int Board::EvaluatePosition() const {
    const int score = SearchEvaluation::WhiteScore(*this);
    // WhiteScore counts for White, so a score of 50 becomes -50 when Black is to move.
    return onTurn == White ? score : -score;
}

}  // namespace Assets::Project::ChessEngine
