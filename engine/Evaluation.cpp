#include <array>

#include "engine/Board.h"
#include "engine/Geometry.h"

namespace Assets::Project::ChessEngine {

// Piece-square tables from White's point of view, indexed by the 64-square index (a1 = 0, h8 = 63).
// Black pieces read them through the mirror table, so both colours are judged alike.

namespace {

// clang-format off
constexpr std::array<int, 64> PawnTable = {
     0,  0,  0,   0,   0,  0,  0,  0,
    10, 10,  0, -10, -10,  0, 10, 10,
     5,  0,  0,   5,   5,  0,  0,  5,
     0,  0, 10,  20,  20, 10,  0,  0,
     5,  5,  5,  10,  10,  5,  5,  5,
    10, 10, 10,  20,  20, 10, 10, 10,
    20, 20, 20,  30,  30, 20, 20, 20,
     0,  0,  0,   0,   0,  0,  0,  0,
};

constexpr std::array<int, 64> KnightTable = {
    0, -10,  0,  0,  0,  0, -10, 0,
    0,   0,  0,  5,  5,  0,   0, 0,
    0,   0, 10, 10, 10, 10,   0, 0,
    0,   0, 10, 20, 20, 10,   5, 0,
    5,  10, 15, 20, 20, 15,  10, 5,
    5,  10, 10, 20, 20, 10,  10, 5,
    0,   0,  5, 10, 10,  5,   0, 0,
    0,   0,  0,  0,  0,  0,   0, 0,
};

constexpr std::array<int, 64> BishopTable = {
    0,  0, -10,  0,  0, -10,  0, 0,
    0,  0,   0, 10, 10,   0,  0, 0,
    0,  0,  10, 15, 15,  10,  0, 0,
    0, 10,  15, 20, 20,  15, 10, 0,
    0, 10,  15, 20, 20,  15, 10, 0,
    0,  0,  10, 15, 15,  10,  0, 0,
    0,  0,   0, 10, 10,   0,  0, 0,
    0,  0,   0,  0,  0,   0,  0, 0,
};

constexpr std::array<int, 64> RookTable = {
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
     0,  0,  5, 10, 10,  5,  0,  0,
    25, 25, 25, 25, 25, 25, 25, 25,
     0,  0,  5, 10, 10,  5,  0,  0,
};
// clang-format on

constexpr std::array<int, 64> MirrorTable = [] {
    std::array<int, 64> mirror{};
    for (int sq = 0; sq < 64; ++sq) {
        mirror[sq] = (7 - sq / 8) * 8 + sq % 8;
    }
    return mirror;
}();

// The position term of every piece index on every 120-square index, signed for White's side:
// a white piece adds its table entry, a black piece subtracts the entry of the mirrored square.
// Folding the square conversion, the mirror and the sign into one table keeps the evaluation to
// one load per piece; the sums are exactly those of the 64-square tables. Kings have no term.
using SignedTables =
    std::array<std::array<int, Constants::BoardSquareCount>, Constants::PieceTypeCount>;

constexpr SignedTables PositionTerms = [] {
    const std::array<const std::array<int, 64>*, 6> byKind = {
        &PawnTable, &KnightTable, &BishopTable, &RookTable, &BishopTable, nullptr};
    SignedTables terms{};
    for (int kind = 0; kind < 5; ++kind) {
        for (int sq64 = 0; sq64 < 64; ++sq64) {
            const int sq120 = Geometry::SqIndexes64To120[sq64];
            terms[1 + kind][sq120] = (*byKind[kind])[sq64];
            terms[7 + kind][sq120] = -(*byKind[kind])[MirrorTable[sq64]];
        }
    }
    return terms;
}();

}  // namespace

const std::array<int, 64> Board::PawnPositionValue = PawnTable;
const std::array<int, 64> Board::KnightPositionValue = KnightTable;
const std::array<int, 64> Board::BishopPositionValue = BishopTable;
const std::array<int, 64> Board::RookPositionValue = RookTable;
const std::array<int, 64> Board::Mirror64 = MirrorTable;

int Board::EvaluatePosition() const {
    int score = Material[White] - Material[Black];
    // Pawns, knights, bishops, rooks and queens of both colours; the order of the sums does not
    // change the result.
    for (const int pieceIndex : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        const auto& row = PieceList.RowOf(pieceIndex);
        const auto& terms = PositionTerms[pieceIndex];
        for (int i = 0, count = PieceList.CountOf(pieceIndex); i < count; ++i) {
            score += terms[row[i]->Square()];
        }
    }
    return OnTurn == White ? score : -score;
}

}  // namespace Assets::Project::ChessEngine
