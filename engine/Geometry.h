#pragma once

#include <array>

#include "engine/Constants.h"

// The immutable tables of the 120-square mailbox board, built at compile time and shared by all
// boards (Board exposes them under its own name too).
namespace Assets::Project::ChessEngine::Geometry {

constexpr int OffBoard = 99;
constexpr int NoSq64 = 64;

inline constexpr std::array<int, Constants::BoardSquareCount> SqIndexes120To64 = [] {
    std::array<int, Constants::BoardSquareCount> table{};
    table.fill(NoSq64);
    int sq64 = 0;
    for (int r = 0; r < 8; ++r) {
        for (int f = 0; f < 8; ++f) {
            table[21 + 10 * r + f] = sq64++;
        }
    }
    return table;
}();

inline constexpr std::array<int, 64> SqIndexes64To120 = [] {
    std::array<int, 64> table{};
    int sq64 = 0;
    for (int r = 0; r < 8; ++r) {
        for (int f = 0; f < 8; ++f) {
            table[sq64++] = 21 + 10 * r + f;
        }
    }
    return table;
}();

inline constexpr std::array<int, Constants::BoardSquareCount> FileBoard = [] {
    std::array<int, Constants::BoardSquareCount> table{};
    table.fill(OffBoard);
    for (int r = 0; r < 8; ++r) {
        for (int f = 0; f < 8; ++f) {
            table[21 + 10 * r + f] = f;
        }
    }
    return table;
}();

inline constexpr std::array<int, Constants::BoardSquareCount> RankBoard = [] {
    std::array<int, Constants::BoardSquareCount> table{};
    table.fill(OffBoard);
    for (int r = 0; r < 8; ++r) {
        for (int f = 0; f < 8; ++f) {
            table[21 + 10 * r + f] = r;
        }
    }
    return table;
}();

// Step orders are significant: they fix the order of attack tests and of generated moves.
inline constexpr std::array<int, 8> KnDirection = {-8, -19, -21, -12, 8, 19, 21, 12};
inline constexpr std::array<int, 4> RkDirection = {-1, -10, 1, 10};
inline constexpr std::array<int, 4> BiDirection = {-9, -11, 11, 9};
inline constexpr std::array<int, 8> KiDirection = {-1, -10, 1, 10, -9, -11, 11, 9};

// Rows: bishop, rook, queen, knight, king; each ended by a 0.
inline constexpr std::array<std::array<int, 9>, 5> PieceDirection = {{
    {-9, -11, 11, 9, 0, 0, 0, 0, 0},
    {-1, -10, 1, 10, 0, 0, 0, 0, 0},
    {-1, -10, 1, 10, -9, -11, 11, 9, 0},
    {-8, -19, -21, -12, 8, 19, 21, 12, 0},
    {-1, -10, 1, 10, -9, -11, 11, 9, 0},
}};

constexpr bool IsPlayingSquare(int sq120) {
    return static_cast<unsigned>(sq120) < static_cast<unsigned>(Constants::BoardSquareCount) &&
           SqIndexes120To64[sq120] != NoSq64;
}
constexpr bool IsPlayingSquare(Square sq) {
    return IsPlayingSquare(ToInt(sq));
}

// The typed conversions between the square systems, for squares the caller knows to lie in the
// mailbox (a border square maps to Square64::None, Square64::None has no mailbox square).
constexpr Square64 To64(Square sq) {
    return ToSquare64(SqIndexes120To64[IndexOf(sq)]);
}
constexpr Square To120(Square64 sq) {
    return ToSquare(SqIndexes64To120[IndexOf(sq)]);
}
constexpr int FileOf(Square sq) {
    return FileBoard[IndexOf(sq)];
}
constexpr int RankOf(Square sq) {
    return RankBoard[IndexOf(sq)];
}

}  // namespace Assets::Project::ChessEngine::Geometry
