// The drawn ends read from the position.
#include <gtest/gtest.h>

#include "engine/Board.h"
#include "match/GameEnd.h"

namespace {

namespace Kestrix = Assets::Project::Kestrix;
using Assets::Project::ChessEngine::Board;

TEST(GameEnd, InsufficientMaterialOnlyWhenNeitherSideCanMate) {
    struct Case {
        const char* fen;
        bool insufficient;
    };
    const Case cases[] = {
        {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", true},       // kings alone
        {"8/8/8/4k3/8/8/8/2B1K3 w - - 0 1", true},     // one bishop
        {"8/8/8/4k3/8/8/8/1N2K3 b - - 0 1", true},     // one knight
        {"8/8/3b4/4k3/8/8/8/2B1K3 w - - 0 1", true},   // bishops c1 and d6, both dark
        {"8/8/8/4k3/8/8/8/2BBK3 w - - 0 1", false},    // bishops of both colours
        {"8/8/8/4k3/8/8/8/1NB1K3 w - - 0 1", false},   // knight and bishop
        {"8/8/1n6/4k3/8/8/8/1N2K3 w - - 0 1", false},  // a knight each
        {"8/8/8/4k3/8/8/P7/4K3 w - - 0 1", false},     // a pawn
        {"8/8/8/4k3/8/8/8/R3K3 w - - 0 1", false},     // a rook
    };
    for (const Case& c : cases) {
        const Board board(c.fen);
        EXPECT_EQ(Kestrix::InsufficientMaterial(board), c.insufficient) << c.fen;
    }
}

// The starting position counts as the first standing, and each round of four knight moves brings
// it back with the same side on turn. After round 1 it has stood twice and after round 4 five
// times, so the check has to stay false at the start of all four rounds.
TEST(GameEnd, FivefoldRepetitionAfterTheFourthReturn) {
    Board board("4k1n1/8/8/8/8/8/8/4K1N1 w - - 0 1");
    const auto play = [&board](int from, int to) {
        // The loop must end once a move is made, because the list belongs to the position before
        // it.
        for (const auto& move : board.GenerateAllMoves())
            if (move.FromSq() == from && move.ToSq() == to && board.DoMove(move))
                return;
        FAIL() << "no move " << from << "-" << to;
    };
    namespace Sq = Assets::Project::ChessEngine;
    for (int round = 1; round <= 4; ++round) {
        EXPECT_FALSE(Kestrix::FivefoldRepetition(board)) << "round " << round;
        play(ToInt(Sq::Square::G1), ToInt(Sq::Square::F3));
        play(ToInt(Sq::Square::G8), ToInt(Sq::Square::F6));
        play(ToInt(Sq::Square::F3), ToInt(Sq::Square::G1));
        play(ToInt(Sq::Square::F6), ToInt(Sq::Square::G8));
    }
    EXPECT_TRUE(Kestrix::FivefoldRepetition(board));
    // A knight each is not insufficient material and the half-move count is only 16 here, so
    // repetition is the one reason left to name.
    EXPECT_EQ(Kestrix::DrawWithMovesLeft(board), std::string(Kestrix::kFivefoldRepetitionText));
}

TEST(GameEnd, SeventyFiveMovesWithoutCaptureOrPawnMove) {
    // The rook keeps the material sufficient, so only the count decides. It counts half-moves: 149
    // is one short of 75 moves by each side, 150 is exactly that.
    Board board("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    board.SetFiftyMove(149);
    EXPECT_EQ(Kestrix::DrawWithMovesLeft(board), std::nullopt);
    board.SetFiftyMove(150);
    EXPECT_EQ(Kestrix::DrawWithMovesLeft(board), std::string(Kestrix::kSeventyFiveMoveText));
}

}  // namespace
