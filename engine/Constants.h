#pragma once

#include <cstdint>

namespace Assets::Project::ChessEngine {

// Engine-wide sizes and search bounds.
struct Constants {
    static constexpr int BoardSquareCount = 120;
    static constexpr int ColorWBB = 3;
    static constexpr int ColorWB = 2;
    static constexpr int PieceTypeCount = 13;
    static constexpr int MaxSamePieceCount = 10;
    static constexpr int Infinity = 100000;
    static constexpr int MaxSearchDepth = 128;
    static constexpr int IsMate = Infinity - MaxSearchDepth;
};

enum File : std::int32_t { FileA = 0, FileB, FileC, FileD, FileE, FileF, FileG, FileH };

enum Rank : std::int32_t { Rank1 = 0, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8 };

// White and Black index the per-colour arrays; Both is the third pawn bitboard slot, the colour
// of the off-board sentinel and the side to move of an empty board.
enum Color : std::int32_t { White = 0, Black = 1, Both = 2 };

enum CastlingPermit : std::int32_t {
    WhiteKingCastling = 1,
    WhiteQueenCastling = 2,
    BlackKingCastling = 4,
    BlackQueenCastling = 8,
};

// Squares are 120-square mailbox indices: 21 + 10 * rank + file. Values are kept in plain ints
// throughout the engine; the enumeration only names them.
struct Square {
    enum : std::int32_t {
        // clang-format off
        A1 = 21, B1, C1, D1, E1, F1, G1, H1,
        A2 = 31, B2, C2, D2, E2, F2, G2, H2,
        A3 = 41, B3, C3, D3, E3, F3, G3, H3,
        A4 = 51, B4, C4, D4, E4, F4, G4, H4,
        A5 = 61, B5, C5, D5, E5, F5, G5, H5,
        A6 = 71, B6, C6, D6, E6, F6, G6, H6,
        A7 = 81, B7, C7, D7, E7, F7, G7, H7,
        A8 = 91, B8, C8, D8, E8, F8, G8, H8,
        // clang-format on
        None = 99,
    };
};

}  // namespace Assets::Project::ChessEngine
