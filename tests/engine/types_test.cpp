/*
 * Pins down the types for squares, pieces and colours. Static assertions check that they do not
 * convert into one another, and the tests check that the 120 and 64 square numberings, the piece
 * helpers and the board's accessors agree on the same values.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "engine/Board.h"
#include "engine/pieces/Piece.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

// Mixing the square systems, or squares with pieces, does not compile.
static_assert(!std::is_convertible_v<int, Square> && !std::is_convertible_v<Square, int>);
static_assert(!std::is_convertible_v<Square64, Square> && !std::is_convertible_v<Square, Square64>);
static_assert(!std::is_convertible_v<PieceCode, Square> && !std::is_convertible_v<int, PieceCode>);
// To64 takes a square of the 120 numbering, so converting twice is a compile error.
static_assert(!std::is_invocable_v<decltype(&Geometry::To64), Square64>);
static_assert(sizeof(Square) == sizeof(int) && sizeof(PieceCode) == sizeof(int));

TEST(Types, TheSquareSystemsAgreeOnEveryPlayingSquare) {
    for (int rank = Rank1; rank <= Rank8; ++rank) {
        for (int file = FileA; file <= FileH; ++file) {
            const Square sq = SquareAt(file, rank);
            EXPECT_EQ(ToInt(sq), Board::ConvertToSq120(file, rank));
            // E2 has file 4 and rank 1, so its number among the 64 is 1 * 8 + 4 = 12.
            EXPECT_EQ(ToInt(Geometry::To64(sq)), rank * 8 + file);
            EXPECT_EQ(Geometry::To120(Geometry::To64(sq)), sq);
            EXPECT_EQ(Geometry::FileOf(sq), file);
            EXPECT_EQ(Geometry::RankOf(sq), rank);
            EXPECT_TRUE(Geometry::IsPlayingSquare(sq));
        }
    }
    EXPECT_EQ(Geometry::To64(Square::None), Square64::None);
    EXPECT_FALSE(Geometry::IsPlayingSquare(Square::None));
    // One rank up is a step of 10 in the 120 numbering, and neighbours on a rank differ by 1, so
    // from E1 to G1 it is 2.
    EXPECT_EQ(Square::E2 + 10, Square::E3);
    EXPECT_EQ(Square::G1 - Square::E1, 2);
}

TEST(Types, PieceCodesKnowTheirKindAndColour) {
    using Pieces::PieceKind;
    for (const Color color : {White, Black}) {
        for (const PieceKind kind : {PieceKind::Pawn, PieceKind::Knight, PieceKind::Bishop,
                                     PieceKind::Rook, PieceKind::Queen, PieceKind::King}) {
            const PieceCode piece = PieceOf(static_cast<int>(kind), color);
            EXPECT_EQ(ToInt(piece), Pieces::IndexOf(kind, color));
            EXPECT_EQ(Pieces::Piece::GetTypeFromPieceIndex(ToInt(piece)), kind);
            EXPECT_EQ(ColorOf(piece), color);
            EXPECT_TRUE(IsPiece(piece));
            EXPECT_EQ(IsKing(piece), kind == PieceKind::King);
            EXPECT_EQ(IsPawn(piece), kind == PieceKind::Pawn);
            // The start is the white piece in both rounds, so recolouring White to White must
            // change nothing.
            EXPECT_EQ(WithColor(PieceOf(static_cast<int>(kind), White), color), piece);
        }
    }
    for (const PieceCode none : {PieceCode::Empty, PieceCode::OffBoard, ToPieceCode(13)}) {
        EXPECT_FALSE(IsPiece(none) || IsKing(none) || IsPawn(none)) << ToInt(none);
    }
}

// The board's read accessors check what they are given: an index outside the table is an
// exception, never a stray read.
TEST(Types, BoardAccessorsRefuseIndicesOutsideTheirTables) {
    const Board board(EngineTests::StartFen);
    EXPECT_EQ(board.PieceAt(Square::E1)->Code(), PieceCode::WhiteKing);
    EXPECT_EQ(board.PieceAt(ToInt(Square::E8)), board.PieceAt(Square::E8));
    EXPECT_EQ(board.KingSquare(Black), Square::E8);
    EXPECT_EQ(board.AllSquares().size(), 120u);
    // The table holds indices 0 to 119, so 120 and -1 are the nearest ones outside it.
    EXPECT_THROW(board.PieceAt(120), std::out_of_range);
    EXPECT_THROW(board.PieceAt(-1), std::out_of_range);
    // Both is a valid Color but has no king square or material of its own. Pawns does keep a set
    // for it, 8 + 8 = 16 at the start, so there a value beyond Both is needed to provoke the
    // exception.
    EXPECT_THROW(board.KingSquare(Both), std::out_of_range);
    EXPECT_THROW(board.Material(Both), std::out_of_range);
    EXPECT_EQ(board.Pawns(Both).CountBit(), 16);
    EXPECT_THROW(board.Pawns(static_cast<Color>(3)), std::out_of_range);
}

}  // namespace
