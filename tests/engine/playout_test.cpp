/*
 * Plays seeded random games and checks the board after each step forwards and backwards. At each
 * ply the generated moves are tried and taken back, one of the legal ones is then played, and the
 * state before it goes on a stack. When the game ends, the stack is unwound in step with UndoMove,
 * so both must run in the same last-in, first-out order.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Board.h"
#include "tests/engine/BoardState.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using EngineTests::BoardState;

// Random games of random length from several positions: after every move made and every move
// taken back the bookkeeping agrees with the squares, and a take-back restores every field.
TEST(RandomPlayout, EveryMoveAndTakeBackKeepsTheBoardSound) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20240611);
    const char* starts[] = {
        EngineTests::StartFen,
        EngineTests::KiwipeteFen,
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "8/P1k5/8/8/8/8/1p4K1/8 w - - 0 1",
    };
    int movesMade = 0;
    for (int game = 0; game < 60; ++game) {
        // Sixty games over six positions give each start ten games.
        Board board(starts[game % std::size(starts)]);
        const int length = std::uniform_int_distribution<int>(1, 160)(random);
        std::vector<BoardState> before;
        for (int ply = 0; ply < length; ++ply) {
            const MoveList moves = board.GenerateAllMoves();
            std::vector<Move> legal;
            for (const Move& move : moves) {
                const BoardState state = BoardState::Of(board);
                // DoMove returns false for a generated move that is not legal. It must then have
                // restored the board itself, since UndoMove is called only after a success; the
                // comparison below covers both paths.
                if (board.DoMove(move)) {
                    ASSERT_NO_THROW(board.CheckIntegrity()) << move.ToString();
                    board.UndoMove();
                    legal.push_back(move);
                }
                ASSERT_EQ(BoardState::Of(board), state) << move.ToString();
                ASSERT_NO_THROW(board.CheckIntegrity());
            }
            // No legal move means mate or stalemate, so the game ends before its drawn length.
            if (legal.empty()) {
                break;
            }
            before.push_back(BoardState::Of(board));
            const Move chosen =
                legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            ASSERT_TRUE(board.DoMove(chosen));
            ASSERT_NO_THROW(board.CheckIntegrity());
            ++movesMade;
        }
        // Take the whole game back, checking each position on the way.
        while (!before.empty()) {
            board.UndoMove();
            ASSERT_NO_THROW(board.CheckIntegrity());
            ASSERT_EQ(BoardState::Of(board), before.back());
            before.pop_back();
        }
        EXPECT_EQ(board.HistoryPly(), 0);
    }
    // Lengths average about 80 plies, some 4800 over 60 games, so a total of 1000 or less would
    // mean that games break off far too early.
    EXPECT_GT(movesMade, 1000);
}

}  // namespace
