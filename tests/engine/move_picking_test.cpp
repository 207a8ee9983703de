#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Board.h"
#include "engine/MovePicking.h"
#include "tests/engine/BoardTestAccess.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

// The positions of the positively scored moves, as the search's picking expects them.
std::vector<int> PositivelyScored(const MoveList& list, int from = 0) {
    std::vector<int> positions;
    for (int i = from; i < list.Count; ++i) {
        if (list.Moves[static_cast<std::size_t>(i)].Score() > 0) {
            positions.push_back(i);
        }
    }
    return positions;
}

TEST(MovePicking, GeneratorListsExactlyThePositivelyScoredMoves) {
    for (const char* fen : {
             EngineTests::StartFen,
             EngineTests::KiwipeteFen,
             "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
             "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
             "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1",
             "1n1r4/2P1k3/8/8/8/8/8/4K3 w - - 0 1",
         }) {
        const Board board(fen);
        MoveList list;
        ScoredMovePositions scored{};
        int scoredCount = -1;
        BoardTestAccess::GenerateWithScored(board, list, scored, scoredCount);
        const std::vector<int> listed(scored.begin(), scored.begin() + scoredCount);
        EXPECT_EQ(listed, PositivelyScored(list)) << fen;
        // The same moves, in the same order and with the same scores, as the plain generation.
        const MoveList plain = board.GenerateAllMoves();
        ASSERT_EQ(plain.Count, list.Count) << fen;
        for (int i = 0; i < list.Count; ++i) {
            EXPECT_EQ(plain[i].Value(), list[i].Value()) << fen;
            EXPECT_EQ(plain[i].Score(), list[i].Score()) << fen;
        }
    }
}

// Lists of random scores with many ties, zeros and negative scores: picking among the listed
// positions gives the same move at every step and leaves the list in the same order as
// PickNextMove.
TEST(MovePicking, SameMovesAndOrderAsPickNextMove) {
    std::mt19937 random(7);
    const int scoreChoices[] = {0, 0, 0, -5, 105, 105, 205, 505, 605, 100};
    for (int round = 0; round < 400; ++round) {
        MoveList reference;
        reference.Count = std::uniform_int_distribution<int>(0, 60)(random);
        for (int i = 0; i < reference.Count; ++i) {
            const int score = scoreChoices[std::uniform_int_distribution<int>(0, 9)(random)];
            reference.Moves[static_cast<std::size_t>(i)] = Move(i + 1, score);
        }
        MoveList picked = reference;
        ScoredMovePositions scored{};
        int scoredCount = 0;
        for (const int position : PositivelyScored(picked)) {
            scored[static_cast<std::size_t>(scoredCount++)] = static_cast<std::uint8_t>(position);
        }
        for (int i = 0; i < reference.Count; ++i) {
            const Move expected = reference.PickNextMove(i);
            const Move got = PickAmongScored(picked, i, scored, scoredCount);
            ASSERT_EQ(got.Value(), expected.Value()) << "round " << round << " step " << i;
            ASSERT_EQ(std::vector<int>(scored.begin(), scored.begin() + scoredCount),
                      PositivelyScored(picked, i + 1));
        }
        for (int i = 0; i < reference.Count; ++i) {
            EXPECT_EQ(picked[i].Value(), reference[i].Value());
        }
    }
}

}  // namespace
