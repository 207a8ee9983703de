#include <array>

#include "engine/Board.h"
#include "engine/Geometry.h"

namespace Assets::Project::ChessEngine {

// Piece-square tables from White's point of view, indexed by the 64-square index (a1 = 0, h8 = 63).
// Black pieces read them through Mirror64, so both colours are judged alike.

// clang-format off
const std::array<int, 64> Board::PawnPositionValue = {
     0,  0,  0,   0,   0,  0,  0,  0,
    10, 10,  0, -10, -10,  0, 10, 10,
     5,  0,  0,   5,   5,  0,  0,  5,
     0,  0, 10,  20,  20, 10,  0,  0,
     5,  5,  5,  10,  10,  5,  5,  5,
    10, 10, 10,  20,  20, 10, 10, 10,
    20, 20, 20,  30,  30, 20, 20, 20,
     0,  0,  0,   0,   0,  0,  0,  0,
};

const std::array<int, 64> Board::KnightPositionValue = {
    0, -10,  0,  0,  0,  0, -10, 0,
    0,   0,  0,  5,  5,  0,   0, 0,
    0,   0, 10, 10, 10, 10,   0, 0,
    0,   0, 10, 20, 20, 10,   5, 0,
    5,  10, 15, 20, 20, 15,  10, 5,
    5,  10, 10, 20, 20, 10,  10, 5,
    0,   0,  5, 10, 10,  5,   0, 0,
    0,   0,  0,  0,  0,  0,   0, 0,
};

const std::array<int, 64> Board::BishopPositionValue = {
    0,  0, -10,  0,  0, -10,  0, 0,
    0,  0,   0, 10, 10,   0,  0, 0,
    0,  0,  10, 15, 15,  10,  0, 0,
    0, 10,  15, 20, 20,  15, 10, 0,
    0, 10,  15, 20, 20,  15, 10, 0,
    0,  0,  10, 15, 15,  10,  0, 0,
    0,  0,   0, 10, 10,   0,  0, 0,
    0,  0,   0,  0,  0,   0,  0, 0,
};

const std::array<int, 64> Board::RookPositionValue = {
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
    25, 25, 25, 25, 25, 25, 25, 25,
     0,  0,  5, 10, 10,  5,  0,  0,
};

const std::array<int, 64> Board::Mirror64 = {
    56, 57, 58, 59, 60, 61, 62, 63,
    48, 49, 50, 51, 52, 53, 54, 55,
    40, 41, 42, 43, 44, 45, 46, 47,
    32, 33, 34, 35, 36, 37, 38, 39,
    24, 25, 26, 27, 28, 29, 30, 31,
    16, 17, 18, 19, 20, 21, 22, 23,
     8,  9, 10, 11, 12, 13, 14, 15,
     0,  1,  2,  3,  4,  5,  6,  7,
};
// clang-format on

namespace {

// Adds the table value of every white piece of one kind and subtracts the mirrored value of every
// black piece of the same kind.
int PieceSquareTerm(const Board& board, int whiteIndex, int blackIndex,
                    const std::array<int, 64>& table) {
    const auto& pieces = board.PieceList;
    int term = 0;
    const auto& whiteRow = pieces.RowOf(whiteIndex);
    for (int i = 0, count = pieces.CountOf(whiteIndex); i < count; ++i) {
        term += table[Geometry::SqIndexes120To64[whiteRow[i]->Square()]];
    }
    const auto& blackRow = pieces.RowOf(blackIndex);
    for (int i = 0, count = pieces.CountOf(blackIndex); i < count; ++i) {
        term -= table[Board::Mirror64[Geometry::SqIndexes120To64[blackRow[i]->Square()]]];
    }
    return term;
}

}  // namespace

int Board::EvaluatePosition() const {
    int score = Material[0] - Material[1];
    score += PieceSquareTerm(*this, 1, 7, PawnPositionValue);
    score += PieceSquareTerm(*this, 2, 8, KnightPositionValue);
    score += PieceSquareTerm(*this, 3, 9, BishopPositionValue);
    score += PieceSquareTerm(*this, 4, 10, RookPositionValue);
    score += PieceSquareTerm(*this, 5, 11, BishopPositionValue);
    return OnTurn == White ? score : -score;
}

}  // namespace Assets::Project::ChessEngine
