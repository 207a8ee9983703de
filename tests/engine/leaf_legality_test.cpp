#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "tests/engine/BoardState.h"
#include "tests/engine/BoardTestAccess.h"
#include "tests/engine/TestPositions.h"

namespace {

using namespace Assets::Project::ChessEngine;
using EngineTests::BoardState;

// The squares of every piece list row, in row order: the order the generator visits pieces in.
std::vector<int> RowSquares(const Board& board) {
    std::vector<int> squares;
    for (int pieceIndex = 1; pieceIndex <= 12; ++pieceIndex) {
        const auto& row = board.PieceList().RowOf(pieceIndex);
        for (int i = 0; i < board.PieceList().CountOf(pieceIndex); ++i) {
            squares.push_back(row[static_cast<std::size_t>(i)]->Square());
        }
        squares.push_back(-1);
    }
    return squares;
}

// Two boards of one position: one tests each generated move without making it, the other makes
// and takes it back. The verdicts agree, and both boards stay alike in every field and in the
// order of their piece lists, so whatever is generated next comes in the same order.
void ExpectSameAsMakingEveryMove(const std::string& fen, int depth) {
    Board tested(fen);
    Board made(fen);
    const auto walk = [&](const auto& self, int plies) -> void {
        const MoveList moves = tested.GenerateAllMoves();
        for (const Move& move : moves) {
            const bool expected = made.DoMove(move);
            if (expected) {
                made.UndoMove();
            }
            ASSERT_EQ(BoardTestAccess::LeavesKingSafe(tested, move), expected)
                << fen << " " << move.ToString();
            ASSERT_EQ(BoardState::Of(tested), BoardState::Of(made))
                << fen << " " << move.ToString();
            ASSERT_EQ(RowSquares(tested), RowSquares(made)) << fen << " " << move.ToString();
        }
        if (plies <= 1) {
            return;
        }
        for (const Move& move : moves) {
            // An illegal move is made and taken back by DoMove itself, on both boards alike.
            const bool legal = made.DoMove(move);
            ASSERT_EQ(tested.DoMove(move), legal);
            if (legal) {
                self(self, plies - 1);
                tested.UndoMove();
                made.UndoMove();
            }
        }
    };
    walk(walk, depth);
}

struct LeafCase {
    const char* name;
    const char* fen;
    int depth;
};

const LeafCase LeafCases[] = {
    {"start", EngineTests::StartFen, 3},
    {"castling, pins and captures", EngineTests::KiwipeteFen, 2},
    {"promotions with and without capture",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2},
    {"checks and promotions", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2},
    {"en passant that would expose the king", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", 1},
    {"pinned pieces and discovered checks", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3},
    {"king in check steps along the checking line", "4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", 1},
    {"king next to the other king", "8/8/8/3k4/8/3K4/8/8 w - - 0 1", 2},
    {"double check", "4k3/8/8/8/1b6/8/4r3/4K1N1 w - - 0 1", 1},
    {"en passant out of check", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", 1},
};

class LeafLegality : public ::testing::TestWithParam<LeafCase> {};

TEST_P(LeafLegality, SameVerdictAndSameBoardAsMakingTheMove) {
    const LeafCase& c = GetParam();
    ExpectSameAsMakingEveryMove(c.fen, c.depth);
}

INSTANTIATE_TEST_SUITE_P(Positions, LeafLegality, ::testing::ValuesIn(LeafCases),
                         [](const ::testing::TestParamInfo<LeafCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
