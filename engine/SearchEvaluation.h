#pragma once

#include <array>

#include "engine/Board.h"
#include "engine/Constants.h"
#include "engine/Geometry.h"
#include "engine/Move.h"
#include "engine/pieces/Bishop.h"
#include "engine/pieces/King.h"
#include "engine/pieces/Knight.h"
#include "engine/pieces/Pawn.h"
#include "engine/pieces/Queen.h"
#include "engine/pieces/Rook.h"

// The static evaluation's terms, shared by the evaluation and by the search, which scores the
// leaves below a node from the node's own score and the change each move brings.
namespace Assets::Project::ChessEngine::SearchEvaluation {

// Piece-square tables from White's point of view, indexed by the 64-square index (a1 = 0, h8 = 63).
// Black pieces read them through the mirror table, so both colours are judged alike.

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

// Material of every piece index, signed like the position terms.
constexpr std::array<int, Constants::PieceTypeCount> SignedMaterial = {
    0,
    Pieces::Pawn::PieceValue,
    Pieces::Knight::PieceValue,
    Pieces::Bishop::PieceValue,
    Pieces::Rook::PieceValue,
    Pieces::Queen::PieceValue,
    Pieces::King::PieceValue,
    -Pieces::Pawn::PieceValue,
    -Pieces::Knight::PieceValue,
    -Pieces::Bishop::PieceValue,
    -Pieces::Rook::PieceValue,
    -Pieces::Queen::PieceValue,
    -Pieces::King::PieceValue,
};

// Material difference plus the position terms of every piece, from White's side: the evaluation
// before it is turned towards the side to move.
inline int WhiteScore(const Board& board) {
    int score = board.Material(White) - board.Material(Black);
    // Pawns, knights, bishops, rooks and queens of both colours; the order of the sums does not
    // change the result.
    for (const int pieceIndex : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        const auto& row = board.PieceList().RowOf(pieceIndex);
        const auto& terms = PositionTerms[static_cast<std::size_t>(pieceIndex)];
        for (int i = 0, count = board.PieceList().CountOf(pieceIndex); i < count; ++i) {
            score += terms[IndexOf(row[static_cast<std::size_t>(i)]->StandsOn())];
        }
    }
    return score;
}

// How much WhiteScore changes when `move`, made by the piece `mover`, is played: the mover's
// terms, a capture (en passant too), a promotion and the rook of a castling.
inline int WhiteScoreChange(const Move& move, PieceCode mover) {
    const auto term = [](PieceCode piece, Square square) {
        return PositionTerms[IndexOf(piece)][IndexOf(square)];
    };
    const auto material = [](PieceCode piece) { return SignedMaterial[IndexOf(piece)]; };
    const Square from = move.From();
    const Square to = move.To();
    const bool white = ColorOf(mover) == White;
    int change = -term(mover, from);
    if (const PieceCode promoted = move.Promoted(); promoted != PieceCode::Empty) {
        change += term(promoted, to) + material(promoted) - material(mover);
    } else {
        change += term(mover, to);
    }
    if (const PieceCode captured = move.Captured(); captured != PieceCode::Empty) {
        change -= term(captured, to) + material(captured);
    } else if (move.IsEnPassant()) {
        const PieceCode pawn = white ? PieceCode::BlackPawn : PieceCode::WhitePawn;
        const Square square = white ? to - 10 : to + 10;
        change -= term(pawn, square) + material(pawn);
    }
    if (move.IsCastle()) {
        const PieceCode rook = white ? PieceCode::WhiteRook : PieceCode::BlackRook;
        const bool kingSide = to == Square::G1 || to == Square::G8;
        const int rank = white ? 0 : 70;
        const Square rookFrom = (kingSide ? Square::H1 : Square::A1) + rank;
        const Square rookTo = (kingSide ? Square::F1 : Square::D1) + rank;
        change += term(rook, rookTo) - term(rook, rookFrom);
    }
    return change;
}
inline int WhiteScoreChange(const Move& move, int moverIndex) {
    return WhiteScoreChange(move, ToPieceCode(moverIndex));
}

}  // namespace Assets::Project::ChessEngine::SearchEvaluation
