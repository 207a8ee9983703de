/*
 * Checks that WriteFen gives back exactly the text a board was read from, and that its fields then
 * follow the game. Moves are looked up among the generated ones by their two squares and made with
 * DoMove, so the castling rights, en passant square and counters come from real play. Undoing the
 * moves must bring the first text back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Board.h"
#include "engine/FenWriter.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;

// Plays the generated move from..to (labels such as "e2"); fails the test when there is none.
void Play(Board& board, int from, int to) {
    for (const Move& move : board.GenerateAllMoves()) {
        // Takes the first move with these squares. Promotions share one pair between several
        // moves, so this helper suits moves that do not promote.
        if (move.FromSq() == from && move.ToSq() == to) {
            ASSERT_TRUE(board.DoMove(move));
            return;
        }
    }
    FAIL() << "no move " << from << "-" << to;
}

TEST(FenWriter, WritesBackWhatWasRead) {
    for (const char* fen : {EngineTests::StartFen, EngineTests::KiwipeteFen,
                            "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
                            "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1", "8/8/8/8/8/8/8/8 w - - 0 1"}) {
        const Board board(fen);
        EXPECT_EQ(WriteFen(board), fen);
    }
}

TEST(FenWriter, CountsMovesAndTheFiftyMoveClockAsTheGameGoesOn) {
    Board board(EngineTests::StartFen);
    Play(board, ToInt(Square::E2), ToInt(Square::E4));
    EXPECT_EQ(WriteFen(board), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    Play(board, ToInt(Square::G8), ToInt(Square::F6));
    Play(board, ToInt(Square::E1), ToInt(Square::E2));
    // The king move costs White both rights, leaving "kq". The clock is 2, for the knight and the
    // king, and the move number rose to 2 with Black's move.
    EXPECT_EQ(WriteFen(board), "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPPKPPP/RNBQ1BNR b kq - 2 2");

    Board fromBlack("4k3/8/8/8/8/8/8/4K3 b - - 0 1");
    Play(fromBlack, ToInt(Square::E8), ToInt(Square::D8));
    EXPECT_EQ(WriteFen(fromBlack), "3k4/8/8/8/8/8/8/4K3 w - - 1 2");
}

TEST(FenWriter, CountsOnFromTheCountersOfTheFen) {
    Board board("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 7 10");
    EXPECT_EQ(WriteFen(board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 7 10");
    Play(board, ToInt(Square::G1), ToInt(Square::F3));
    // White's move raises the clock from 7 to 8, leaves the number at 10 and clears the en passant
    // square. Black's reply then makes it 9 and 11.
    EXPECT_EQ(WriteFen(board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 8 10");
    Play(board, ToInt(Square::B8), ToInt(Square::C6));
    EXPECT_EQ(WriteFen(board), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 9 11");
    board.UndoMove();
    board.UndoMove();
    EXPECT_EQ(WriteFen(board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 7 10");

    Board fromBlack("4k3/8/8/8/8/8/8/4K3 b - - 149 80");
    Play(fromBlack, ToInt(Square::E8), ToInt(Square::D8));
    // The clock runs on past 100, and Black's move takes the number from 80 to 81.
    EXPECT_EQ(WriteFen(fromBlack), "3k4/8/8/8/8/8/8/4K3 w - - 150 81");
}

}  // namespace
