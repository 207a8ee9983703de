/*
 * Checks the position key: equal positions share it, it is an XOR of the parts of a position, and
 * the key kept up while moves are made equals one calculated afresh. That is what lets different
 * move orders meet on one key.
 */
#include <gtest/gtest.h>

#include "engine/Board.h"
#include "tests/engine/BoardTestAccess.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using EngineTests::StartFen;

TEST(Keys, EqualPositionsHaveEqualKeys) {
    const Board first(StartFen);
    const Board second(StartFen);
    EXPECT_EQ(first.StateKey(), second.StateKey());
    EXPECT_EQ(first.StateKey(), first.CalculateStateKey());
}

TEST(Keys, SideToMoveDiffersByTheSideKey) {
    const Board white("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    const Board black("4k3/8/8/8/8/8/8/4K3 b - - 0 1");
    // XOR cancels the parts the two positions share, and the side key remains.
    EXPECT_EQ(white.StateKey() ^ black.StateKey(), BoardTestAccess::SideKey());
}

TEST(Keys, StartKeyIsThePiecesSideAndRights) {
    const Board board(StartFen);
    // The side key is in the key when White is to move. Full rights use castle key 15, and the
    // start position has no en passant part.
    std::uint64_t expected = BoardTestAccess::SideKey() ^ BoardTestAccess::CastleKey(15);
    for (int sq = 0; sq < Constants::BoardSquareCount; ++sq) {
        const auto* piece = board.PieceAt(sq);
        if (piece != nullptr && piece->Index() > 0) {
            expected ^= BoardTestAccess::PieceKey(piece->Index(), sq);
        }
    }
    EXPECT_EQ(board.StateKey(), expected);
}

TEST(Keys, AreTheSameOnEveryRun) {
    // The keys come from a fixed seed: this value is the same on every run and machine, which
    // keeps search node counts and logged keys reproducible.
    EXPECT_EQ(Board(StartFen).StateKey(), 0x312A1F8303602AEBULL);
}

TEST(Keys, TranspositionsMeetOnOneKey) {
    Board board(StartFen);
    const std::uint64_t before = board.StateKey();
    // Only knights move, so castling rights survive and the start position returns in full.
    EngineTests::Play(board, {"g1f3", "g8f6", "f3g1", "f6g8"});
    EXPECT_EQ(board.StateKey(), before);
    EXPECT_EQ(board.CalculateStateKey(), before);

    Board first(StartFen);
    Board second(StartFen);
    // Single pawn steps on purpose: a double step sets an en passant square, so the last move
    // would make the two orders differ.
    EngineTests::Play(first, {"e2e3", "e7e6", "d2d3"});
    EngineTests::Play(second, {"d2d3", "e7e6", "e2e3"});
    EXPECT_EQ(first.StateKey(), second.StateKey());
}

}  // namespace
