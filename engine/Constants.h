/*
 * Holds the start position, the sizes that dimension the board's tables, the search bounds and the
 * castling bits.
 */
#pragma once

#include <cstdint>

#include "engine/Types.h"

namespace Assets::Project::ChessEngine {

// The standard start position of a game.
inline constexpr const char* kStartPositionFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Engine-wide sizes and search bounds.
struct Constants {
    static constexpr int BoardSquareCount = 120;
    static constexpr int ColorWBB = 3;
    static constexpr int ColorWB = 2;
    static constexpr int PieceTypeCount = 13;
    // A side's two original knights, bishops or rooks plus eight promoted pawns make ten.
    static constexpr int MaxSamePieceCount = 10;
    static constexpr int Infinity = 100000;
    static constexpr int MaxSearchDepth = 128;
    static constexpr int IsMate = Infinity - MaxSearchDepth;
};

// One bit per right, so a set of rights is a number from 0 to 15.
enum CastlingPermit : std::int32_t {
    WhiteKingCastling = 1,
    WhiteQueenCastling = 2,
    BlackKingCastling = 4,
    BlackQueenCastling = 8,
};

}  // namespace Assets::Project::ChessEngine
