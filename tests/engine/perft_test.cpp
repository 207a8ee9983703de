/*
 * Counts the leaves of the legal move tree for known positions and compares them with published
 * numbers. Perft plays moves on the board it is given and takes them back, so one wrong rule in
 * generating, making or undoing moves usually shows up as a wrong total. The parameterised test
 * also requires the board to come back unchanged, and the remaining tests cover small depths,
 * refused depths and positions without a legal move.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Board.h"
#include "engine/Exceptions.h"
#include "engine/Perft.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

// One row of the table. Name and depth together become the test's name, so a position may appear
// twice only with different depths.
struct PublishedCount {
    const char* name;
    const char* fen;
    int depth;
    // The deeper levels run into millions, so the count is kept in 64 bits.
    std::int64_t leaves;
};

// The commonly published perft positions and counts. The optimised build runs each to the
// deepest level listed; sanitizer and debug builds stop one level earlier.
const PublishedCount Published[] = {
    {"start", EngineTests::StartFen, 4, 197281},
    {"Kiwipete", EngineTests::KiwipeteFen, 3, 97862},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"position 4 mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3,
     9467},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3,
     89890},
#if defined(KESTRIX_DEEP_PERFT)
    {"start", EngineTests::StartFen, 5, 4865609},
    {"Kiwipete", EngineTests::KiwipeteFen, 4, 4085603},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4,
     3894594},
#endif
};

class PerftOfPublishedPositions : public ::testing::TestWithParam<PublishedCount> {};

TEST_P(PerftOfPublishedPositions, ReproducesTheCount) {
    const PublishedCount& c = GetParam();
    Board board(c.fen);
    // The board is not copied for the count, so key, history and integrity are compared
    // afterwards; a faulty undo might otherwise go unnoticed when the total happens to be right.
    const std::uint64_t key = board.StateKey();
    Perft perft;
    // Position 4 and its mirror with the colours swapped must both give 9467, which brings out
    // rules that work for one side only.
    EXPECT_EQ(perft.CountLeafNodes(board, c.depth), c.leaves);
    EXPECT_EQ(board.StateKey(), key);
    EXPECT_EQ(board.HistoryPly(), 0);
    EXPECT_TRUE(board.History().empty());
    EXPECT_NO_THROW(board.CheckIntegrity());
}

INSTANTIATE_TEST_SUITE_P(Published, PerftOfPublishedPositions, ::testing::ValuesIn(Published),
                         [](const ::testing::TestParamInfo<PublishedCount>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "position 3" at depth 4 becomes position_3_depth4.
                             std::string name = std::string(info.param.name) + "_depth" +
                                                std::to_string(info.param.depth);
                             for (char& ch : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can have.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(Perft, ShallowStartCounts) {
    Board board(EngineTests::StartFen);
    Perft perft;
    EXPECT_EQ(perft.CountLeafNodes(board, 1), 20);
    // Each of White's 20 first moves leaves Black 20 replies, 20 * 20 = 400.
    EXPECT_EQ(perft.CountLeafNodes(board, 2), 400);
    EXPECT_EQ(perft.CountLeafNodes(board, 3), 8902);
    EXPECT_EQ(perft.CountLeafNodes(board, 3), 8902);  // the counter starts afresh
}

TEST(Perft, DepthBelowOneIsRefused) {
    Board board(EngineTests::StartFen);
    Perft perft;
    for (const int depth : {0, -1}) {
        try {
            perft.CountLeafNodes(board, depth);
            // This records the failure without leaving the test, so -1 is still tried when 0 was
            // wrongly accepted.
            ADD_FAILURE() << depth;
        } catch (const Exceptions::IllegalArgumentException& error) {
            EXPECT_EQ(
                std::string(error.what()),
                "Perft testing depth should be at least 1. Provided: " + std::to_string(depth));
        }
    }
}

TEST(Perft, NoLegalMoveGivesNoLeaves) {
    Perft perft;
    Board mate("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    // The queen on g7 gives check and is guarded by the king, so Black has no legal move.
    EXPECT_EQ(perft.CountLeafNodes(mate, 1), 0);
    Board stalemate("7k/8/6QK/8/8/8/8/8 b - - 0 1");
    // Here Black is not in check, but g7, g8 and h7 are covered. The count makes no difference
    // between mate and stalemate: the king's steps are refused when made, and both give 0.
    EXPECT_EQ(perft.CountLeafNodes(stalemate, 1), 0);
}

}  // namespace
