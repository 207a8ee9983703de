/*
 * Pins the numbering that the board code rests on: 64 playing squares set into a 120-entry array
 * with rows of ten and a border around them. Conversions must agree both ways, border entries must
 * give marker values, and indices outside a table must throw std::out_of_range. The labels, step
 * tables and capture scores are spot-checked against fixed values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Board.h"
#include "engine/Labels.h"

namespace {

using namespace Assets::Project::ChessEngine;

TEST(Geometry, SquareIndexConversions) {
    struct Case {
        int sq120;
        int sq64;
    };
    for (const Case c :
         {Case{21, 0}, Case{28, 7}, Case{91, 56}, Case{98, 63}, Case{55, 28}, Case{0, 64},
          Case{20, 64}, Case{29, 64}, Case{30, 64}, Case{99, 64}, Case{119, 64}}) {
        // 55 is 21 + 3 * 10 + 4, so rank index 3 and file index 4 give 3 * 8 + 4 = 28. Border
        // entries give 64, one past the last playing square.
        EXPECT_EQ(Board::Sq64(c.sq120), c.sq64) << c.sq120;
    }
    EXPECT_EQ(Board::Sq120(0), 21);
    EXPECT_EQ(Board::Sq120(63), 98);
    for (int sq64 = 0; sq64 < 64; ++sq64) {
        EXPECT_EQ(Board::Sq64(Board::Sq120(sq64)), sq64);
        // The file comes first and the rank second, both counted from 0.
        EXPECT_EQ(Board::ConvertToSq120(sq64 % 8, sq64 / 8), Board::Sq120(sq64));
    }
}

TEST(Geometry, FilesAndRanksOfSquares) {
    EXPECT_EQ(Board::GetRank(55), Rank4);
    // 99 marks a border entry, which is inside the table and so does not throw.
    EXPECT_EQ(Board::GetRank(20), 99);
    EXPECT_EQ(Board::GetRank(ToInt(Square::A8)), Rank8);
    EXPECT_EQ(Board::FileBoard[IndexOf(Square::H3)], FileH);
    EXPECT_EQ(Board::FileBoard[0], 99);
}

TEST(Geometry, IndexOutsideATableIsAnError) {
    EXPECT_THROW(Board::Sq64(120), std::out_of_range);
    EXPECT_THROW(Board::Sq64(-1), std::out_of_range);
    EXPECT_THROW(Board::Sq120(64), std::out_of_range);
    EXPECT_THROW(Board::GetRank(-5), std::out_of_range);
    EXPECT_THROW(FileMethods::GetLabel(8), std::out_of_range);
    EXPECT_THROW(RankMethods::GetLabel(-1), std::out_of_range);
    EXPECT_THROW(ColorMethods::GetLabel(3), std::out_of_range);
    // 20 lies just before a1 and 100 just past 99, the one value off the playing squares that has
    // a label, "-".
    EXPECT_THROW(SquareMethods::GetLabel(20), std::out_of_range);
    EXPECT_THROW(SquareMethods::GetLabel(100), std::out_of_range);
}

TEST(Geometry, Labels) {
    EXPECT_EQ(SquareMethods::GetLabel(99), "-");
    EXPECT_EQ(SquareMethods::GetLabel(98), "h8");
    EXPECT_EQ(SquareMethods::GetLabel(21), "a1");
    EXPECT_EQ(SquareMethods::GetLabel(95), "e8");
    EXPECT_EQ(SquareMethods::GetLabel(45), "e3");
    EXPECT_EQ(ColorMethods::GetLabel(White), "w");
    EXPECT_EQ(ColorMethods::GetLabel(Black), "b");
    EXPECT_EQ(ColorMethods::GetLabel(Both), "-");
    EXPECT_EQ(FileMethods::GetLabel(FileC), "c");
    EXPECT_EQ(RankMethods::GetLabel(Rank5), "5");
}

// The longest jump is two rows and one file, 21. From a1 that reaches 21 - 21 = 0 and from h8 98 +
// 21 = 119, so move code can read the target entry without a bounds check first.
TEST(Geometry, EveryKnightJumpStaysInsideTheArray) {
    for (int sq64 = 0; sq64 < 64; ++sq64) {
        for (const int step : Board::KnDirection) {
            const int target = Board::Sq120(sq64) + step;
            EXPECT_GE(target, 0);
            EXPECT_LT(target, Constants::BoardSquareCount);
        }
    }
}

TEST(Geometry, ConstantsAndStepTables) {
    EXPECT_EQ(Constants::IsMate, 99872);
    EXPECT_EQ(Board::PieceDirection[3][1], -19);
    EXPECT_EQ(Board::PieceDirection[2][8], 0);
    // The first index is the piece taken, the second the taker; black pieces are numbered 6
    // higher. The score is 100 times the victim's rank plus 6 minus the taker's: 500 + 6 - 1 = 505
    // here and 500 + 6 - 6 = 500 for the king. The victim therefore outweighs the taker.
    EXPECT_EQ(Board::MvvLvaScores[5][1], 505);   // pawn takes queen
    EXPECT_EQ(Board::MvvLvaScores[11][6], 500);  // king takes queen
    EXPECT_EQ(Board::MvvLvaScores[7][1], 105);   // pawn takes pawn
    EXPECT_EQ(Board::MvvLvaScores[1][12], 100);  // king takes pawn
    EXPECT_EQ(Board::MvvLvaScores[0][3], 0);
}

}  // namespace
