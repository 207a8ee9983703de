/*
 * Pins the static evaluation to exact scores for small positions, each seen from the side to move,
 * and tests the table that mirrors squares for Black. Most positions add a single piece to the two
 * kings, so a changed piece value or square bonus shows up in a case of its own.
 */
#include <gtest/gtest.h>

#include "engine/Board.h"
#include "tests/engine/search_test_support.h"

namespace {

using namespace SearchTestSupport;

struct EvalCase {
    const char* name;
    const char* fen;
    int expected;
};

class EvaluatePositionTest : public testing::TestWithParam<EvalCase> {};

TEST_P(EvaluatePositionTest, ScoresFromTheSideToMove) {
    const EvalCase& c = GetParam();
    // A fresh board is built from the text for each case, so no score depends on an earlier
    // position.
    EXPECT_EQ(MakeBoard(c.fen)->EvaluatePosition(), c.expected);
}

// Several cases pair up. The queen on d4 scores 1020 with White to move and -1020 with Black to
// move; a white rook on a7 and a black one on a2 are mirror images, giving 575 and -575 for White.
// The knight gets 330 on g4 but 325 on b4, so its table is not the same on both wings.
INSTANTIATE_TEST_SUITE_P(
    Positions, EvaluatePositionTest,
    testing::Values(
        EvalCase{"StartWhite", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
        EvalCase{"StartBlack", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", 0},
        EvalCase{"AfterE4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", -30},
        EvalCase{"StartNoRightsNoCounters", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -", 0},
        EvalCase{"KingsOnly", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
        EvalCase{"QueenD4UsesBishopTable", "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", 1020},
        EvalCase{"BishopD4", "4k3/8/8/8/3B4/8/8/4K3 w - - 0 1", 345},
        EvalCase{"QueenD4BlackToMove", "4k3/8/8/8/3Q4/8/8/4K3 b - - 0 1", -1020},
        EvalCase{"WhiteRookA7", "4k3/R7/8/8/8/8/8/4K3 w - - 0 1", 575},
        EvalCase{"BlackRookA2Mirrored", "4k3/8/8/8/8/8/r7/4K3 w - - 0 1", -575},
        EvalCase{"BlackRookA2BlackToMove", "4k3/8/8/8/8/8/r7/4K3 b - - 0 1", 575},
        EvalCase{"PawnsE4E5Cancel", "4k3/8/8/4p3/4P3/8/8/4K3 w - - 0 1", 0},
        EvalCase{"KnightG4HasItsFive", "4k3/8/8/8/6N1/8/8/4K3 w - - 0 1", 330},
        EvalCase{"KnightB4HasNone", "4k3/8/8/8/1N6/8/8/4K3 w - - 0 1", 325},
        EvalCase{"BlackKnightG5Mirrors", "4k3/8/8/6n1/8/8/8/4K3 b - - 0 1", 330},
        EvalCase{"PawnSeventhRank", "4k3/3P4/8/8/8/8/8/4K3 w - - 0 1", 130}),
    [](const testing::TestParamInfo<EvalCase>& info) { return std::string(info.param.name); });

TEST(EvaluationTables, MirrorMapsEachSquareToTheSameFileOnTheMirroredRank) {
    for (int sq = 0; sq < 64; ++sq) {
        // Square 10 is file 2 of rank index 1, so it maps to (7 - 1) * 8 + 2 = 50; mirroring 50
        // gives 10 again.
        EXPECT_EQ(Engine::Board::Mirror64[sq], (7 - sq / 8) * 8 + sq % 8) << sq;
    }
}

}  // namespace
