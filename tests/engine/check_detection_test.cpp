/*
 * Plays short move lists and compares two ways of telling whether the side to move is in check:
 * the board's own answer, read through BoardTestAccess, and the full attack test on the king's
 * square. The table cases also carry a fixed verdict, and both ways are held to it. The tree walk
 * has no fixed verdicts; it demands that the two ways agree after a move is made and again after
 * it is taken back. The last test changes the board by hand, where the last move says nothing
 * about the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Board.h"
#include "tests/engine/BoardTestAccess.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

// XOR with 1 swaps White and Black, so this asks whether the opponent attacks the king of the side
// to move.
bool AttackedInFull(const Board& board) {
    return board.IsSquareAttacked(board.KingSquare(board.OnTurn()),
                                  static_cast<Color>(board.OnTurn() ^ 1));
}

// The board decides whether the side to move is in check from the last move alone when it can;
// that answer must be the one the full attack test gives.
struct CheckCase {
    const char* name;
    const char* fen;
    // Played in order from fen. The last one is the move under test, so the verdict concerns the
    // side that did not make it.
    std::vector<std::string> moves;
    bool inCheck;
};

// Near misses stand beside the hits. With Black's king on e8, f1b5 checks along b5-c6-d7-e8, and a
// pawn on d7 stops it. The en passant case takes two pawns off the fifth rank at once, e5 and d5,
// which opens h5 to a5. In castling it is the rook landing on f1 that checks f8, not the king that
// the move names.
const CheckCase CheckCases[] = {
    {"quiet reply", EngineTests::StartFen, {"e2e4", "e7e5"}, false},
    {"pawn gives check", "4k3/8/8/3P4/8/8/8/4K3 b - - 0 1", {"e8e7", "d5d6"}, true},
    {"pawn beside the king", "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1", {"e8e7", "e4e5"}, false},
    {"knight gives check", "4k3/8/8/8/5N2/8/8/4K3 b - - 0 1", {"e8d8", "f4e6"}, true},
    {"bishop gives check", "4k3/7p/8/8/8/8/8/4KB2 b - - 0 1", {"h7h6", "f1b5"}, true},
    {"bishop blocked", "4k3/3p3p/8/8/8/8/8/4KB2 b - - 0 1", {"h7h6", "f1b5"}, false},
    {"rook gives check", "4k3/8/8/8/8/8/8/R3K3 b - - 0 1", {"e8f8", "a1a8"}, true},
    {"queen on a diagonal", "4k3/8/8/8/8/8/8/3QK3 b - - 0 1", {"e8f8", "d1d6"}, true},
    {"queen on a file", "4k3/8/8/8/8/8/8/3QK3 b - - 0 1", {"e8f8", "d1f3"}, true},
    {"queen off every line", "4k3/8/8/8/8/8/8/3QK3 b - - 0 1", {"e8f8", "d1c2"}, false},
    {"discovered by a knight", "4k3/7p/8/8/4N3/8/8/4RK2 b - - 0 1", {"h7h6", "e4c5"}, true},
    {"discovered by a pawn", "7k/p7/8/8/8/2P5/8/B3K3 b - - 0 1", {"a7a6", "c3c4"}, true},
    {"discovered by the king", "7k/p7/8/8/8/8/1K6/B7 b - - 0 1", {"a7a6", "b2c2"}, true},
    {"king steps along the line", "7k/p7/8/8/8/8/1K6/B7 b - - 0 1", {"a7a6", "b2c3"}, false},
    {"promotion to a queen", "8/1P6/8/8/8/7p/8/1k2K3 b - - 0 1", {"h3h2", "b7b8q"}, true},
    {"promotion to a knight", "8/1P6/8/k7/8/8/8/4K3 b - - 0 1", {"a5a6", "b7b8n"}, true},
    {"promotion without check", "8/1P6/8/k7/8/8/8/4K3 b - - 0 1", {"a5a6", "b7b8q"}, false},
    {"capture gives check", "n3k3/7p/8/8/8/8/8/R3K3 b - - 0 1", {"h7h6", "a1a8"}, true},
    {"castling gives check", "5k2/7p/8/8/8/8/8/4K2R b K - 0 1", {"h7h6", "e1g1"}, true},
    {"en passant opens the rank", "8/3p4/8/k3P2R/8/8/8/4K3 b - - 0 1", {"d7d5", "e5d6"}, true},
};

class CheckAfterMoves : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckAfterMoves, AgreesWithTheFullAttackTest) {
    const CheckCase& c = GetParam();
    Board board(c.fen);
    EngineTests::Play(board, c.moves);
    // The full test is held to the table first, so a wrong table entry shows up apart from a wrong
    // answer drawn from the last move.
    EXPECT_EQ(AttackedInFull(board), c.inCheck);
    EXPECT_EQ(BoardTestAccess::SideToMoveInCheck(board), c.inCheck);
}

// GoogleTest takes only letters, digits and underscores in these names. Spaces are the one thing
// replaced here ("quiet reply" becomes "quiet_reply"), so new case names must keep to letters,
// digits and spaces, and must stay unique.
INSTANTIATE_TEST_SUITE_P(Positions, CheckAfterMoves, ::testing::ValuesIn(CheckCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ') {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// Every position two and three plies deep from positions rich in checks, pins, promotions,
// castling and en passant.
void CompareBelow(Board& board, int depth, int& compared) {
    if (depth == 0) {
        return;
    }
    for (const Move& move : board.GenerateAllMoves()) {
        // A move that DoMove refuses is already off the board, so it must not be followed by
        // UndoMove.
        if (!board.DoMove(move)) {
            continue;
        }
        ASSERT_EQ(BoardTestAccess::SideToMoveInCheck(board), AttackedInFull(board))
            << "after " << move.ToString();
        // Counted through a reference because ASSERT_EQ needs a function that returns void.
        ++compared;
        CompareBelow(board, depth - 1, compared);
        board.UndoMove();
        // The note restored by the take-back still agrees too.
        ASSERT_EQ(BoardTestAccess::SideToMoveInCheck(board), AttackedInFull(board));
    }
}

TEST(CheckAfterMoves, AgreesInEveryPositionOfShallowTrees) {
    const char* starts[] = {
        EngineTests::KiwipeteFen,
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1",
    };
    for (const char* fen : starts) {
        Board board(fen);
        int compared = 0;
        CompareBelow(board, 3, compared);
        // Keeps the test from passing on a walk that compared next to nothing.
        EXPECT_GT(compared, 1000) << fen;
    }
}

// A piece put down by hand after the moves makes the board test the king in full again.
TEST(CheckAfterMoves, PieceAddedByHandIsSeen) {
    Board board("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    // Leaves Black to move with its king on d8. The last move, d1e1, gives no check, so an answer
    // drawn from it alone would stay false after the rook appears.
    EngineTests::Play(board, {"e1d1", "e8d8", "d1e1"});
    ASSERT_FALSE(BoardTestAccess::SideToMoveInCheck(board));
    BoardTestAccess::AddPiece(board, 4, Square::H8);  // a white rook on the black king's rank
    EXPECT_TRUE(AttackedInFull(board));
    EXPECT_TRUE(BoardTestAccess::SideToMoveInCheck(board));
    // Taking the rook off by hand must be noticed too, or the check found above would linger.
    BoardTestAccess::RemovePiece(board, Square::H8);
    EXPECT_FALSE(BoardTestAccess::SideToMoveInCheck(board));
}

}  // namespace
