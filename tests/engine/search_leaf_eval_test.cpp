/*
 * Plays seeded random games from five positions and, for each legal move on the way, compares the
 * evaluation of the board after the move with the score before it plus the change worked out for
 * that move.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/SearchEvaluation.h"
#include "tests/engine/search_test_support.h"

namespace {

using namespace SearchTestSupport;
namespace Evaluation = Engine::SearchEvaluation;

// The search scores the leaves below a node from the node's score and the change of each move;
// that must equal the evaluation of the position the move leads to, for every kind of move.
TEST(SearchLeafEvaluation, MoveChangeMatchesTheFullEvaluation) {
    // Between them these offer castling, the en passant capture e5xf6 and pawns of both colours
    // one step from promotion.
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    };
    std::mt19937 random(7);
    int checked = 0;
    for (const char* fen : fens) {
        auto board = MakeBoard(fen);
        for (int ply = 0; ply < 60; ++ply) {
            const int before = Evaluation::WhiteScore(*board);
            std::vector<Engine::Move> legal;
            for (const Engine::Move& move : board->GenerateAllMoves()) {
                // The mover must be read before DoMove, because afterwards it no longer stands on
                // the from square.
                const int mover = board->PieceAt(move.FromSq())->Index();
                // A refused move is skipped without UndoMove, so the loop relies on DoMove having
                // put the board back.
                if (!board->DoMove(move)) {
                    continue;
                }
                legal.push_back(move);
                ASSERT_EQ(Evaluation::WhiteScore(*board),
                          before + Evaluation::WhiteScoreChange(move, mover))
                    << fen << " " << move.ToString();
                // EvaluatePosition counts from the side to move, so with Black to move a
                // WhiteScore of 30 must read -30.
                const int sign = board->OnTurn() == Engine::White ? 1 : -1;
                ASSERT_EQ(board->EvaluatePosition(), sign * Evaluation::WhiteScore(*board));
                board->UndoMove();
                ++checked;
            }
            if (legal.empty()) {
                break;
            }
            ASSERT_TRUE(board->DoMove(legal[random() % legal.size()]));
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
