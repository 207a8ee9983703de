#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/FenWriter.h"
#include "engine/San.h"
#include "engine/analysis/AnalysisEvaluation.h"
#include "engine/analysis/AnalysisSearch.h"

namespace {

namespace Engine = Assets::Project::ChessEngine;
namespace Analysis = Assets::Project::ChessEngine::Analysis;

constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

Analysis::SearchResult SearchToDepth(const std::string& fen, int depth) {
    Engine::Board board(fen);
    Analysis::AnalysisSearch search(4);
    Analysis::SearchLimits limits;
    limits.depth = depth;
    return search.Run(board, limits);
}

struct MateCase {
    const char* fen;
    const char* mate;  // the mating first move
    int moves;
};

// Mates in one (each with a single mating move), in two, and in three with a queen sacrifice;
// the score says how far the mate is.
TEST(AnalysisSearch, FindsMatesAndCountsTheirDistance) {
    const MateCase cases[] = {
        {"r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 2 3", "f3f7", 1},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "d1d8", 1},
        {"2r3k1/5ppp/8/8/8/8/3R1PPP/3R2K1 w - - 0 1", "d2d8", 2},
        {"5rk1/5Npp/4Q3/8/8/8/p5PP/6K1 w - - 0 1", "f7h6", 3},
        // Black to move mates: the score is still from the side to move.
        {"6k1/8/8/8/8/r7/5PPP/6K1 b - - 0 1", "a3a1", 1},
    };
    for (const MateCase& c : cases) {
        const Analysis::SearchResult result = SearchToDepth(c.fen, 8);
        SCOPED_TRACE(c.fen);
        EXPECT_TRUE(Analysis::IsMateScore(result.score));
        EXPECT_EQ(Analysis::MateInMoves(result.score), c.moves);
        if (c.moves <= 2) {
            EXPECT_EQ(result.best.ToString(), c.mate);
        }
    }
}

TEST(AnalysisSearch, SeesTheMateItIsHeadingInto) {
    // White to move is mated next move whatever it does.
    const Analysis::SearchResult result = SearchToDepth("7k/8/8/8/8/1r6/r7/6K1 w - - 0 1", 6);
    EXPECT_TRUE(Analysis::IsMateScore(result.score));
    EXPECT_EQ(Analysis::MateInMoves(result.score), -1);
}

TEST(AnalysisSearch, PositionsWithoutALegalMoveGiveNoMove) {
    // Checkmated, and stalemated.
    for (const char* fen :
         {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}) {
        const Analysis::SearchResult result = SearchToDepth(fen, 4);
        EXPECT_TRUE(result.best.IsNone()) << fen;
        EXPECT_TRUE(result.pv.empty()) << fen;
    }
}

TEST(AnalysisSearch, WinsMaterialBeyondTheHorizonOfPlainSearchAndAvoidsPoisonedCaptures) {
    struct Case {
        const char* fen;
        const char* best;
        const char* avoided;
    };
    const Case cases[] = {
        // The queen on d5 hangs to the knight.
        {"rnb1kbnr/ppp2ppp/8/3qp3/8/2N5/PPPP1PPP/R1BQKBNR w KQkq - 0 4", "c3d5", ""},
        // Qxh7 takes a pawn that the rook defends.
        {"rnbqkbnr/ppp2ppp/4p3/3p4/3P4/3Q4/PPP1PPPP/RNB1KBNR w KQkq - 0 3", "", "d3h7"},
    };
    for (const Case& c : cases) {
        const Analysis::SearchResult result = SearchToDepth(c.fen, 6);
        SCOPED_TRACE(c.fen);
        if (std::string(c.best).size() > 0) {
            EXPECT_EQ(result.best.ToString(), c.best);
        }
        EXPECT_NE(result.best.ToString(), c.avoided);
    }
}

TEST(AnalysisSearch, FixedDepthIsDeterministicAndLeavesTheBoardAsItWas) {
    const std::string fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1";
    Engine::Board board(fen);
    const std::string before = Engine::WriteFen(board);
    const auto key = board.StateKey();
    std::vector<Analysis::SearchResult> results;
    for (int run = 0; run < 2; ++run) {
        Analysis::AnalysisSearch search(8);
        Analysis::SearchLimits limits;
        limits.depth = 7;
        std::vector<int> depths;
        results.push_back(search.Run(board, limits, [&depths](const Analysis::IterationReport& r) {
            depths.push_back(r.depth);
            EXPECT_FALSE(r.pv.empty());
            EXPECT_GE(r.selectiveDepth, r.depth);
        }));
        EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(Engine::WriteFen(board), before);
        EXPECT_EQ(board.StateKey(), key);
        EXPECT_TRUE(board.History().empty());
        EXPECT_EQ(board.Ply, 0);
    }
    EXPECT_EQ(results[0].best, results[1].best);
    EXPECT_EQ(results[0].score, results[1].score);
    EXPECT_EQ(results[0].nodes, results[1].nodes);
    EXPECT_EQ(results[0].pv, results[1].pv);
    // The line is playable from the position.
    for (const Engine::Move& move : results[0].pv) {
        ASSERT_TRUE(board.MoveExists(move));
        board.DoMove(move);
    }
}

TEST(AnalysisSearch, StopsOnTheFlagAndTheNodeLimitWithAMoveInHand) {
    Engine::Board board(StartFen);
    Analysis::AnalysisSearch search(4);
    const Engine::MoveList legal = Engine::LegalMoves(board);
    const auto isLegal = [&legal](const Engine::Move& move) {
        for (const Engine::Move& candidate : legal) {
            if (candidate == move) {
                return true;
            }
        }
        return false;
    };

    std::atomic<bool> stop{true};
    Analysis::SearchLimits stopped;
    stopped.stop = &stop;
    const Analysis::SearchResult early = search.Run(board, stopped);
    EXPECT_TRUE(isLegal(early.best));
    EXPECT_EQ(early.depth, 1);

    Analysis::SearchLimits counted;
    counted.nodes = 20000;
    const Analysis::SearchResult limited = search.Run(board, counted);
    EXPECT_TRUE(isLegal(limited.best));
    // Checked every 1024 nodes.
    EXPECT_LE(limited.nodes, 20000 + 1024);
}

TEST(AnalysisSearch, DrawsAreScoredAsDraws) {
    // Bare kings, and a lone knight: nothing to play for, whatever the depth.
    for (const char* fen : {"8/8/4k3/8/8/3K4/8/8 w - - 0 1", "8/8/4k3/8/8/3KN3/8/8 w - - 0 1"}) {
        const Analysis::SearchResult result = SearchToDepth(fen, 8);
        EXPECT_LE(std::abs(result.score), 20) << fen;
    }
}

// King and rook against king: the analysis search, one move at a time on a node budget, mates
// well within the fifty-move rule from a position where the lone king stands in the centre.
TEST(AnalysisSearch, MatesWithKingAndRookAgainstKing) {
    Engine::Board board("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    Analysis::AnalysisSearch search(8);
    Analysis::SearchLimits limits;
    limits.nodes = 40000;
    int moves = 0;
    for (; moves < 100; ++moves) {
        const Analysis::SearchResult result = search.Run(board, limits);
        if (result.best.IsNone()) {
            break;
        }
        ASSERT_TRUE(board.DoMove(result.best));
    }
    const Engine::Color side = board.OnTurn();
    EXPECT_EQ(side, Engine::Black);
    EXPECT_TRUE(board.IsSquareAttacked(board.KingSquare(side), Engine::White));
    EXPECT_LT(moves, 100);  // plies: under fifty moves of each side
}

TEST(AnalysisSearch, TheTableStaysWithinItsSize) {
    for (const std::size_t megabytes : {1u, 3u, 16u, 64u}) {
        Analysis::AnalysisSearch search(megabytes);
        EXPECT_LE(search.HashBytes(), megabytes << 20);
        EXPECT_GT(search.HashBytes(), (megabytes << 20) * 9 / 10);
    }
}

TEST(NullMove, PassingTheTurnAndTakingItBackRestoresThePosition) {
    for (const char* fen :
         {StartFen, "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
          "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 5 20"}) {
        Engine::Board board(fen);
        const std::string before = Engine::WriteFen(board);
        const auto key = board.StateKey();
        board.MakeNullMove();
        EXPECT_NE(board.OnTurn(), Engine::Board(fen).OnTurn());
        EXPECT_EQ(board.EnPassant(), Engine::Square::None);
        EXPECT_EQ(board.StateKey(), board.CalculateStateKey());
        // Moves made after the pass are made and taken back as usual.
        const Engine::MoveList replies = Engine::LegalMoves(board);
        ASSERT_GT(replies.Count, 0);
        ASSERT_TRUE(board.DoMove(replies[0]));
        board.UndoMove();
        board.TakeBackNullMove();
        EXPECT_EQ(Engine::WriteFen(board), before) << fen;
        EXPECT_EQ(board.StateKey(), key);
        board.CheckIntegrity();
    }
    Engine::Board board(StartFen);
    EXPECT_THROW(board.TakeBackNullMove(), std::out_of_range);
}

TEST(AnalysisEvaluation, IsSymmetricAndKnowsWhatCannotBeWon) {
    // The same position with colours swapped scores the same for the side to move.
    const std::pair<const char*, const char*> mirrored[] = {
        {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
         "rnbqkb1r/pppp1ppp/5n2/4p3/4P3/2N5/PPPP1PPP/R1BQKBNR b KQkq - 2 3"},
        {"8/5k2/8/3P4/8/8/5K2/8 w - - 0 1", "8/5k2/8/8/3p4/8/5K2/8 b - - 0 1"},
        // Pawns on the edge files, a pawn attacking a piece, passed pawns with the kings near.
        {"6k1/1p3pp1/n1b5/P2P3P/5N2/1P4K1/8/8 w - - 0 1",
         "8/8/1p4k1/5n2/p2p3p/N1B5/1P3PP1/6K1 b - - 0 1"},
        {"2r3k1/p4p1p/1n4p1/3Pp3/1P6/P4N2/5PPP/3R2K1 b - - 0 1",
         "3r2k1/5ppp/p4n2/1p6/3pP3/1N4P1/P4P1P/2R3K1 w - - 0 1"},
    };
    for (const auto& [white, black] : mirrored) {
        EXPECT_EQ(Analysis::Evaluate(Engine::Board(white)),
                  Analysis::Evaluate(Engine::Board(black)))
            << white;
    }
    EXPECT_TRUE(Analysis::IsInsufficientMaterial(Engine::Board("8/8/4k3/8/8/3KB3/8/8 w - - 0 1")));
    EXPECT_FALSE(Analysis::IsInsufficientMaterial(Engine::Board("8/8/4k3/8/8/3KR3/8/8 w - - 0 1")));
    // A lone bishop is worth next to nothing; a rook is a win.
    EXPECT_LT(Analysis::Evaluate(Engine::Board("8/8/4k3/8/8/3KB3/8/8 w - - 0 1")), 50);
    EXPECT_GT(Analysis::Evaluate(Engine::Board("8/8/4k3/8/8/3KR3/8/8 w - - 0 1")), 400);
}

}  // namespace
