/*
 * Pins down how a move is packed into one integer and how a MoveList fills, scores and hands out
 * moves. The Move tests set fields and compare the raw value, so they fix the bit layout as well
 * as the range checks of the setters. The MoveList tests add moves through the scoring methods or
 * place them by hand, then use PickNextMove, which brings the best remaining move to the given
 * index by a swap.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Board.h"
#include "engine/Exceptions.h"
#include "engine/Move.h"
#include "engine/MoveList.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using Exceptions::IllegalArgumentException;

TEST(Move, EncodingAndText) {
    Move move;
    EXPECT_TRUE(move.IsNone());
    move.SetFromSq(35);
    move.SetToSq(55);
    move.SetIsPawnStart(true);
    // The start square fills the low seven bits and the target the next seven: 35 + 55 * 128 =
    // 7075. The pawn start flag adds 524288, which makes 531363.
    EXPECT_EQ(move.Value(), 531363);
    EXPECT_EQ(move.ToString(), "e2e4");
    // An unset captured field reads as no value, not as piece index 0.
    EXPECT_FALSE(move.CapturedPiece().has_value());

    Move promotion = Move::Make(ToInt(Square::E7), ToInt(Square::E8), 0, 11);
    // Index 11 is a black queen, yet a white promotion ends in the same small q: the letter gives
    // the kind and not the colour.
    EXPECT_EQ(promotion.ToString(), "e7e8q");
    EXPECT_EQ(promotion.PromotedPiece(), std::optional<int>(11));
    EXPECT_EQ(Move::Make(ToInt(Square::E1), ToInt(Square::G1), 0, 0, Move::isCastleMask).ToString(),
              "e1g1");
}

TEST(Move, SquareSettersRefuseValuesOutsideSevenBits) {
    struct Case {
        int value;
        bool from;
        const char* message;
    };
    for (const Case c :
         {Case{128, true, "Invalid argument provided for FromSq property. Expected [0-127]."},
          Case{-1, true, "Invalid argument provided for FromSq property. Expected [0-127]."},
          Case{128, false, "Invalid argument provided for ToSq property. Expected [0-127]."},
          Case{-1, false, "Invalid argument provided for ToSq property. Expected [0-127]."}}) {
        // A non-zero start value shows whether a refused setter had already cleared or changed
        // some bits.
        Move move(1234);
        try {
            c.from ? move.SetFromSq(c.value) : move.SetToSq(c.value);
            ADD_FAILURE() << c.value;
        } catch (const IllegalArgumentException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(move.Value(), 1234);
    }
    Move move;
    // 16 is one more than four bits can hold; stored unchecked it would run into the neighbouring
    // bits.
    EXPECT_THROW(move.SetCapturedPiece(16), IllegalArgumentException);
    EXPECT_THROW(move.SetPromotedPiece(-1), IllegalArgumentException);
    EXPECT_EQ(move.Value(), 0);
}

TEST(Move, FlagsAndPieceFieldsClearAgain) {
    Move move = Move::Make(Square::D4, Square::E5);
    const int before = move.Value();
    move.SetIsCastle(true);
    EXPECT_TRUE(move.IsCastle());
    move.SetIsCastle(false);
    move.SetIsEnPassant(true);
    move.SetIsEnPassant(false);
    // Setting and clearing a flag must leave the squares and the other flags alone, so the value
    // is compared as a whole.
    EXPECT_EQ(move.Value(), before);

    move.SetCapturedPiece(9);
    EXPECT_EQ(move.CapturedPiece(), std::optional<int>(9));
    // Passing no value is the way to empty the field again.
    move.SetCapturedPiece(std::nullopt);
    EXPECT_FALSE(move.CapturedPiece().has_value());
    move.SetPromotedPiece(3);
    move.SetPromotedPiece(std::nullopt);
    EXPECT_EQ(move.Value(), before);
}

TEST(Move, EqualityIgnoresTheScore) {
    Move a(531363, 0);
    Move b(531363, 505);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a, b);
    // One more in the lowest bits means a start on f2 instead of e2, so this is another move.
    EXPECT_NE(a, Move(531364));
}

// Builds one pawn step per score, a2a3, b2b3 and so on, so a move's start square tells where it
// stood at first. Pass at most eight scores, because a ninth would start beyond H2. Writing to
// Moves directly keeps the chosen scores, which the Add methods would set themselves.
MoveList WithScores(std::initializer_list<int> scores) {
    MoveList list;
    int square = ToInt(Square::A2);
    for (const int score : scores) {
        Move move = Move::Make(square, square + 10);
        move.SetScore(score);
        list.Moves[static_cast<std::size_t>(list.Count++)] = move;
        ++square;
    }
    return list;
}

TEST(MoveList, PickNextMoveTakesTheFirstBestScore) {
    MoveList list = WithScores({0, 105, 505, 505});
    const Move first = list[0];
    const Move best = list.PickNextMove(0);
    EXPECT_EQ(best.Score(), 505);
    EXPECT_EQ(best.From(), Square::C2);
    // Of the two 505 scores the first, at index 2, wins and changes places with the move at index
    // 0.
    EXPECT_EQ(list[2], first);

    MoveList quiet = WithScores({0, 0, 0});
    const Move head = quiet[0];
    // With equal scores nothing is swapped, so quiet moves keep the generator's order.
    EXPECT_EQ(quiet.PickNextMove(0), head);
    EXPECT_EQ(quiet[1].From(), Square::B2);
    EXPECT_EQ(quiet[2].From(), Square::C2);

    MoveList negative = WithScores({0, -5, 3});
    // Picking from index 1 compares -5 and 3 and leaves index 0 out, as that move has already been
    // handed out.
    EXPECT_EQ(negative.PickNextMove(1).Score(), 3);
}

TEST(MoveList, PromotionsComeQueenRookBishopKnight) {
    const Board board("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    MoveList list;
    list.AddPawnQuietMove(White, ToInt(Square::B7), ToInt(Square::B8));
    ASSERT_EQ(list.Count, 4);
    const char* expected[] = {"b7b8q", "b7b8r", "b7b8b", "b7b8n"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].ToString(), expected[i]);
        EXPECT_EQ(list[i].Score(), 0);
    }
    MoveList one;
    one.AddPawnQuietMove(White, ToInt(Square::B6), ToInt(Square::B7));
    EXPECT_EQ(one.Count, 1);
    MoveList black;
    black.AddPawnQuietMove(Black, ToInt(Square::B2), ToInt(Square::B1));
    // Black's indices are White's plus 6, so queen 5 becomes 11 and knight 2 becomes 8.
    EXPECT_EQ(black[0].PromotedPieceIndex(), 11);
    EXPECT_EQ(black[3].PromotedPieceIndex(), 8);
}

TEST(MoveList, CaptureScoresAndCapacity) {
    const Board board("4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1");
    MoveList list;
    list.AddPawnCaptureMove(board, White, ToInt(Square::E4), ToInt(Square::D5), 11);
    // A pawn taking a queen scores 505 and a pawn taking a pawn 105, so the more valuable victim
    // is tried first.
    EXPECT_EQ(list[0].Score(), 505);
    list.AddEnPassantMove(
        Move::Make(ToInt(Square::E4), ToInt(Square::D5), 0, 0, Move::isEnPassantMask));
    EXPECT_EQ(list[1].Score(), 105);

    MoveList full;
    for (int i = 0; i < MoveList::maxMoves; ++i) {
        full.AddQuietMove(Move::Make(Square::A2, Square::A3));
    }
    // The capacity check has to come before the count is raised, or the failed call would leave
    // Count past the array.
    EXPECT_THROW(full.AddQuietMove(Move::Make(Square::A2, Square::A3)), std::out_of_range);
    EXPECT_EQ(full.Count, MoveList::maxMoves);
    EXPECT_THROW(full[256], std::out_of_range);
    EXPECT_THROW(full[-1], std::out_of_range);
}

}  // namespace
