#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Assets::Project::ChessEngine {

enum File : std::int32_t { FileA = 0, FileB, FileC, FileD, FileE, FileF, FileG, FileH };

enum Rank : std::int32_t { Rank1 = 0, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8 };

// White and Black index the per-colour arrays; Both is the third pawn bitboard slot, the colour
// of the off-board sentinel and the side to move of an empty board.
enum Color : std::int32_t { White = 0, Black = 1, Both = 2 };

constexpr Color OtherSide(Color side) {
    return static_cast<Color>(side ^ 1);
}

// A square of the 120-square mailbox: 21 + 10 * rank + file, with a border of off-board squares
// around the playing area so that a step off the edge lands on a square that says so. The board
// arrays, the moves and the pieces hold squares in this form.
enum class Square : std::int32_t {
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

// A square of the 64-square numbering, a1 = 0 … h8 = 63: bitboards, keys and the evaluation
// tables use it.
enum class Square64 : std::int32_t { A1 = 0, H8 = 63, None = 64 };

// The mailbox index as a number, for the packed move fields and the int-taking boundary.
constexpr int ToInt(Square sq) {
    return static_cast<int>(sq);
}
constexpr int ToInt(Square64 sq) {
    return static_cast<int>(sq);
}
// A number known to be a mailbox index (no check: the board's checked forms throw).
constexpr Square ToSquare(int sq120) {
    return static_cast<Square>(sq120);
}
constexpr Square64 ToSquare64(int sq64) {
    return static_cast<Square64>(sq64);
}
constexpr std::size_t IndexOf(Square sq) {
    return static_cast<std::size_t>(sq);
}
constexpr std::size_t IndexOf(Square64 sq) {
    return static_cast<std::size_t>(sq);
}

constexpr Square SquareAt(int file, int rank) {
    return ToSquare(21 + file + 10 * rank);
}

// A step along the mailbox (±1 a file, ±10 a rank, their sums for the diagonals and the knight).
constexpr Square operator+(Square sq, int step) {
    return ToSquare(ToInt(sq) + step);
}
constexpr Square operator-(Square sq, int step) {
    return ToSquare(ToInt(sq) - step);
}
constexpr Square& operator+=(Square& sq, int step) {
    return sq = sq + step;
}
// The step from one square to another.
constexpr int operator-(Square to, Square from) {
    return ToInt(to) - ToInt(from);
}

// The twelve pieces by colour and kind (white 1..6, black 7..12), the empty square and the
// border: the codes that the board's square bytes, the moves' piece fields and the key and
// ordering tables use.
enum class PieceCode : std::int32_t {
    OffBoard = -1,
    Empty = 0,
    WhitePawn,
    WhiteKnight,
    WhiteBishop,
    WhiteRook,
    WhiteQueen,
    WhiteKing,
    BlackPawn,
    BlackKnight,
    BlackBishop,
    BlackRook,
    BlackQueen,
    BlackKing,
};

constexpr int ToInt(PieceCode piece) {
    return static_cast<int>(piece);
}
constexpr PieceCode ToPieceCode(int index) {
    return static_cast<PieceCode>(index);
}
constexpr std::size_t IndexOf(PieceCode piece) {
    return static_cast<std::size_t>(piece);
}

// Kinds counted from 0 (pawn) to 5 (king), the order of PieceKind.
constexpr PieceCode PieceOf(int kindNumber, Color color) {
    return ToPieceCode(kindNumber + 1 + (color == Black ? 6 : 0));
}
constexpr bool IsPiece(PieceCode piece) {
    return static_cast<unsigned>(ToInt(piece) - 1) < 12u;
}
constexpr bool IsKing(PieceCode piece) {
    return piece == PieceCode::WhiteKing || piece == PieceCode::BlackKing;
}
constexpr bool IsPawn(PieceCode piece) {
    return piece == PieceCode::WhitePawn || piece == PieceCode::BlackPawn;
}
// The colour of one of the twelve pieces.
constexpr Color ColorOf(PieceCode piece) {
    return ToInt(piece) <= 6 ? White : Black;
}
// The same kind for the other colour.
constexpr PieceCode WithColor(PieceCode whitePiece, Color color) {
    return color == White ? whitePiece : ToPieceCode(ToInt(whitePiece) + 6);
}
// The piece `delta` kinds further on in the same colour (a pawn + 4 is the queen).
constexpr PieceCode operator+(PieceCode piece, int delta) {
    return ToPieceCode(ToInt(piece) + delta);
}
constexpr PieceCode operator-(PieceCode piece, int delta) {
    return ToPieceCode(ToInt(piece) - delta);
}

// An array indexed by one of the typed keys above, so that look-ups need no cast.
template <typename Key, typename T, std::size_t N>
struct TableBy : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr T& operator[](Key key) { return std::array<T, N>::operator[](IndexOf(key)); }
    constexpr const T& operator[](Key key) const {
        return std::array<T, N>::operator[](IndexOf(key));
    }
};

}  // namespace Assets::Project::ChessEngine
