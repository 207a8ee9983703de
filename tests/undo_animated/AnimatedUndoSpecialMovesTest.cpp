// Every special move is put back on the board and among the characters alike, and the restored
// position plays on: the same move walks (and fights) again.
#include <gtest/gtest.h>

#include "AnimatedUndoFixture.h"

namespace AnimatedUndoTest {
namespace {

struct SpecialMove {
    const char* name;
    const char* fen;
    const char* from;
    const char* to;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's bytes.
void PrintTo(const SpecialMove& c, std::ostream* os) {
    *os << c.name;
}

class SpecialMoveTakenBack : public AnimatedUndo,
                             public ::testing::WithParamInterface<SpecialMove> {};

TEST_P(SpecialMoveTakenBack, TheCharactersMatchTheBoardAndTheMovePlaysAgain) {
    const SpecialMove& c = GetParam();
    LoadWithUndo("pvsp", {}, c.fen);
    // Taken before the move, so the comparison after the undo also catches a queen left where a
    // pawn stood, a castled rook left behind or a captured piece not put back.
    const auto before = Characters();
    const std::string position = Controller().Board().ToString();
    PlayMove(c.from, c.to);
    // Returns at once for moves that raise no question, so every case can share this path.
    ChooseQueenIfAsked();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Plies(), 1u);
    ExpectCharactersMatchBoard();

    PressUndo();
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Controller().Board().ToString(), position);
    EXPECT_EQ(Characters(), before);
    ExpectCharactersMatchBoard();
    // Goes through all the characters, not just the one that moved.
    for (const auto& [square, name] : before)
        EXPECT_TRUE(FacesItsSide(square)) << name << " on " << square;

    // The second play starts only after the rest that follows a take-back.
    Settle();
    PlayMove(c.from, c.to);
    ChooseQueenIfAsked();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Plies(), 1u);
    ExpectCharactersMatchBoard();
}

// Each position is one ply from its special move, so Plies() is 1 after it. The en passant cases
// name the target square (d6 or d3) in the FEN, since no double step was played. The castling
// cases share one placement and differ in the side to move and the squares. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    EachKind, SpecialMoveTakenBack,
    ::testing::Values(
        SpecialMove{"Capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5"},
        SpecialMove{"WhiteTakesEnPassant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6"},
        SpecialMove{"BlackTakesEnPassant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4", "d3"},
        SpecialMove{"Promotion", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7", "b8"},
        SpecialMove{"CaptureThatPromotes", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "b8"},
        SpecialMove{"BlackPromotes", "4k3/8/8/8/8/8/6p1/4K3 b - - 0 1", "g2", "g1"},
        SpecialMove{"WhiteCastlesShort", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1"},
        SpecialMove{"WhiteCastlesLong", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "c1"},
        SpecialMove{"BlackCastlesShort", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "g8"},
        SpecialMove{"BlackCastlesLong", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "c8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace AnimatedUndoTest
