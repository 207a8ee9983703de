/*
 * Runs shallow searches on known positions and compares the report text, the line left in PvMoves
 * and the node counts with exact values. Most tests go through Search, which sets the depth and
 * calls SearchPosition; those that call AlphaBeta directly have to call PrepareForSearch first.
 * FindComputerMove is tested on top of this, above all where the plain search leaves no line and a
 * move is still wanted. Reports contain the elapsed time, so whole reports are compared through
 * WithoutTime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComputerMove.h"
#include "engine/Constants.h"
#include "engine/PvTable.h"
#include "engine/SearchInfo.h"
#include "tests/engine/search_test_support.h"

namespace {

using namespace SearchTestSupport;
using Engine::Constants;
using Engine::SearchInfo;

// After 1 Nf3 Nf6 2 Ng1 Ng8 3 Nf3 the position (Black to move) occurred after move 1 already.
const std::vector<std::string> KnightShuffle = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"};

// Overwrites the DepthLimit in info but no other setting, so a test can set OnIteration or
// ExemptRootFromDraw beforehand.
std::string Search(Engine::Board& board, int depth, SearchInfo& info) {
    info.DepthLimit = depth;
    return board.SearchPosition(info);
}

// The report line with its time replaced by T, so it can be compared exactly.
std::string WithoutTime(const std::string& report) {
    const std::string before = " nodes in ";
    const std::size_t start = report.find(before);
    const std::size_t end = report.find("s Pv:");
    // A text without both marks, such as an empty report, comes back unchanged.
    if (start == std::string::npos || end == std::string::npos || end < start) {
        return report;
    }
    // The cut keeps " nodes in " and resumes at "s Pv:", so "21 nodes in 0.01s Pv: d2d4" becomes
    // "21 nodes in Ts Pv: d2d4".
    return report.substr(0, start + before.size()) + "T" + report.substr(end);
}

TEST(Search, DepthOneInTheStartPositionPicksTheFirstBestStaticMove) {
    auto board = MakeBoard(StartFen);
    SearchInfo info;
    const std::string report = Search(*board, 1, info);
    // d2d4 and e2e4 both gain 30; d2d4 is generated first. 20 leaves plus the root.
    EXPECT_EQ(WithoutTime(report),
              "Depth: 1 Score: 30 Best move: d2d4, Visited 21 nodes in Ts Pv: d2d4\n");
    EXPECT_EQ(MoveTexts(board->PvMoves), std::vector<std::string>{"d2d4"});
}

TEST(Search, ReportsTheFinalIterationOnly) {
    auto board = MakeBoard(StartFen);
    SearchInfo info;
    const std::string report = Search(*board, 3, info);
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(report.rfind("Depth: 3 Score: ", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
    EXPECT_EQ(board->PvMoves.size(), 3u);
    EXPECT_NE(report.find("Pv: " + board->PvMoves[0].ToString() + " "), std::string::npos);
}

TEST(Search, DepthBelowOneSearchesNothingAndKeepsTheOldLine) {
    for (const int depth : {0, -3}) {
        auto board = MakeBoard(StartFen);
        // The planted line shows whether PvMoves is touched. It survives a search without
        // iterations, so a line in PvMoves is no proof that the last search found it.
        board->PvMoves = {GeneratedMove(*board, "a2a3")};
        SearchInfo info;
        EXPECT_EQ(Search(*board, depth, info), "");
        EXPECT_EQ(info.NodesVisited, 0);
        EXPECT_EQ(MoveTexts(board->PvMoves), std::vector<std::string>{"a2a3"});
    }
}

struct MateCase {
    const char* fen;
    int depth;
    const char* mate;
};

class SearchMateInOne : public testing::TestWithParam<MateCase> {};

// The mate stands one ply below the root, so the score is IsMate - 1 whether the search looks two
// or three plies deep.
TEST_P(SearchMateInOne, ScoresIsMateMinusOneWithTheMatingMove) {
    const MateCase& c = GetParam();
    auto board = MakeBoard(c.fen);
    SearchInfo info;
    const std::string report = Search(*board, c.depth, info);
    ASSERT_FALSE(board->PvMoves.empty());
    EXPECT_EQ(board->PvMoves[0].ToString(), c.mate);
    const std::string expected =
        "Score: " + std::to_string(Constants::IsMate - 1) + " Best move: " + c.mate + ",";
    EXPECT_NE(report.find(expected), std::string::npos) << report;
}

// In the last position h6g7 and h6f8 mate as well, so the expected text also fixes which of
// several equal moves is kept.
INSTANTIATE_TEST_SUITE_P(Positions, SearchMateInOne,
                         testing::Values(MateCase{"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 2, "a1a8"},
                                         MateCase{"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3, "a1a8"},
                                         MateCase{"r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 2, "a8a1"},
                                         MateCase{"7k/8/6KQ/8/8/8/8/8 w - - 0 1", 2, "h6h7"}),
                         [](const testing::TestParamInfo<MateCase>& info) {
                             // Test names must be unique within the suite: a1a8 occurs twice and
                             // is told apart by its depth, as a1a8AtDepth2 and a1a8AtDepth3.
                             return std::string(info.param.mate) + "AtDepth" +
                                    std::to_string(info.param.depth);
                         });

// The score is seen from the side to move, and at the root the ply is 0, which gives 0 - IsMate.
// One ply further down it would be 1 - IsMate, which the parent negates to the IsMate - 1 of the
// mate-in-one cases.
TEST(Search, MatedSideScoresPlyMinusIsMate) {
    // Black to move is checkmated: no legal move and in check.
    auto board = MakeBoard("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");
    board->PrepareForSearch();
    SearchInfo info;
    EXPECT_EQ(board->AlphaBeta(-Constants::Infinity, Constants::Infinity, 3, info),
              -Constants::IsMate);
}

TEST(Search, StalemateScoresZeroAtEveryDepth) {
    auto board = MakeBoard("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    for (const int depth : {1, 2, 4}) {
        board->PrepareForSearch();
        SearchInfo info;
        EXPECT_EQ(board->AlphaBeta(-Constants::Infinity, Constants::Infinity, depth, info), 0);
        // Only the root is counted: without a legal move there is nothing below it to visit,
        // whatever the depth.
        EXPECT_EQ(info.NodesVisited, 1);
    }
    SearchInfo info;
    info.DepthLimit = 3;
    std::string report;
    // With no legal move there is nothing to fall back on either, so a caller has to test IsNone
    // before it plays the result.
    EXPECT_TRUE(Engine::FindComputerMove(*board, info, report).IsNone());
}

TEST(Search, LeavesPlyKeyAndHistoryAsTheyWere) {
    for (const char* fen : {"r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1",
                            "8/8/p7/P3kpp1/2p5/2P1PPK1/5P2/8 w - - 0 1",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"}) {
        auto board = MakeBoard(fen);
        const auto key = board->StateKey();
        const auto history = board->History().size();
        SearchInfo info;
        Search(*board, 3, info);
        EXPECT_EQ(board->Ply, 0) << fen;
        EXPECT_EQ(board->StateKey(), key) << fen;
        EXPECT_EQ(board->History().size(), history) << fen;
        // The key is also worked out anew, so a take-back that restored the stored key but not the
        // position would be noticed.
        EXPECT_EQ(board->CalculateStateKey(), key) << fen;
        EXPECT_NO_THROW(board->CheckIntegrity());
    }
}

TEST(Search, NodesVisitedSumsTheRootAndEveryNodeOfEachIteration) {
    // Making and taking back captures reorders piece lists, and with them the move order, so
    // the reference replays exactly what the search does between iterations on a board of its own.
    const char* fen = "r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1";
    auto reference = MakeBoard(fen);
    // PrepareForSearch runs once ahead of the loop and not for each depth, so every depth starts
    // from what the shallower ones left behind.
    reference->PrepareForSearch();
    std::vector<std::int64_t> perIteration;
    for (int depth = 1; depth <= 3; ++depth) {
        // A new SearchInfo for each depth counts the nodes of that depth alone, while the single
        // one given to SearchPosition below keeps adding up.
        SearchInfo single;
        reference->AlphaBeta(-Constants::Infinity, Constants::Infinity, depth, single);
        reference->GetPvLine(depth);
        perIteration.push_back(single.NodesVisited);
    }
    auto board = MakeBoard(fen);
    SearchInfo info;
    std::vector<std::int64_t> reported;
    info.OnIteration = [&](const Engine::SearchIteration& iteration) {
        reported.push_back(iteration.NodesVisited);
    };
    Search(*board, 3, info);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0], perIteration[0]);
    EXPECT_EQ(reported[1], perIteration[0] + perIteration[1]);
    EXPECT_EQ(reported[2], perIteration[0] + perIteration[1] + perIteration[2]);
    EXPECT_EQ(info.NodesVisited, reported[2]);
    EXPECT_EQ(MoveTexts(board->PvMoves), MoveTexts(reference->PvMoves));
}

TEST(Search, IsReproducibleOnFreshBoards) {
    const char* fen = "3r1rk1/ppp2qpp/2n1bp2/4p3/1n6/3PPN2/4BPPP/RNBQ1RK1 w - - 0 1";
    SearchInfo first;
    SearchInfo second;
    // Two boards are needed, because a search can reorder the piece lists and a second run on the
    // same board could then take another path.
    auto a = MakeBoard(fen);
    auto b = MakeBoard(fen);
    EXPECT_EQ(WithoutTime(Search(*a, 4, first)), WithoutTime(Search(*b, 4, second)));
    EXPECT_EQ(first.NodesVisited, second.NodesVisited);
}

class RootDraw : public testing::TestWithParam<int> {};

TEST_P(RootDraw, LeavesNoLineAndTheFallbackStillMoves) {
    const int depth = GetParam();
    auto board = MakeBoard(StartFen);
    // The moves have to be played one by one, since a repetition is found in the history and a FEN
    // text carries none.
    ASSERT_TRUE(Play(*board, KnightShuffle));
    ASSERT_TRUE(board->IsRepetition());
    const auto key = board->StateKey();

    SearchInfo plain;
    const std::string report = Search(*board, depth, plain);
    // The drawn root returns at once, so each iteration visits one node: depth 3 reports 3 nodes,
    // score 0 and no best move.
    EXPECT_EQ(WithoutTime(report), "Depth: " + std::to_string(depth) +
                                       " Score: 0 Best move: , Visited " + std::to_string(depth) +
                                       " nodes in Ts Pv:\n");
    EXPECT_TRUE(board->PvMoves.empty());

    SearchInfo info;
    info.DepthLimit = depth;
    std::string fallbackReport;
    const Engine::Move move = Engine::FindComputerMove(*board, info, fallbackReport);
    ASSERT_FALSE(move.IsNone());
    EXPECT_TRUE(board->MoveExists(move));
    EXPECT_EQ(board->StateKey(), key);
    EXPECT_EQ(board->Ply, 0);
    // The fallback needs the root exempt from the draw test, but that must not leak into the
    // caller's info, which comes back with its own depth and the exemption off.
    EXPECT_EQ(info.DepthLimit, depth);
    EXPECT_FALSE(info.ExemptRootFromDraw);
    EXPECT_NE(fallbackReport.find("Best move: " + move.ToString() + ","), std::string::npos);

    // The fallback is the same search with the root exempt from the draw test.
    SearchInfo exempt;
    exempt.ExemptRootFromDraw = true;
    // The comparison needs an unsearched board with the same moves played, so that both the
    // repetition and the move order match.
    auto fresh = MakeBoard(StartFen);
    ASSERT_TRUE(Play(*fresh, KnightShuffle));
    Search(*fresh, depth, exempt);
    ASSERT_FALSE(fresh->PvMoves.empty());
    EXPECT_EQ(fresh->PvMoves[0], move);
}

INSTANTIATE_TEST_SUITE_P(Depths, RootDraw, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Depth" + std::to_string(info.param);
                         });

TEST(Search, FiftyMoveCountAtTheRootIsADrawAndTheFallbackMoves) {
    auto board = MakeBoard("4k3/8/8/8/8/8/4P3/R3K3 w - - 0 1");
    // The count is in half moves, so 100 means fifty moves by each side.
    board->SetFiftyMove(100);
    SearchInfo plain;
    Search(*board, 2, plain);
    EXPECT_TRUE(board->PvMoves.empty());
    SearchInfo info;
    info.DepthLimit = 2;
    std::string report;
    const Engine::Move move = Engine::FindComputerMove(*board, info, report);
    EXPECT_TRUE(board->MoveExists(move));
}

TEST(Search, TheHalfMoveClockOfTheFenCounts) {
    // Read from the text, a clock past the fifty-move count makes every line a draw...
    auto drawn = MakeBoard("4k3/8/8/8/8/8/8/3QK3 w - - 150 80");
    SearchInfo info;
    info.DepthLimit = 4;
    std::string report;
    const Engine::Move move = Engine::FindComputerMove(*drawn, info, report);
    EXPECT_TRUE(drawn->MoveExists(move));
    // White is a queen up and still scores 0: no pawn is left to reset the clock, and the
    // exemption covers the root alone.
    EXPECT_NE(report.find(" Score: 0 "), std::string::npos) << report;

    // ... while a clock that the search cannot carry to the count changes no report.
    for (const std::string placement :
         {"4k3/8/8/8/8/8/8/3QK3 w - - ",
          "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - "}) {
        // Four plies on top of 89 reach 93 half moves, still short of the 100 that make a draw.
        for (const char* counters : {"37 20", "89 120"}) {
            SCOPED_TRACE(placement + counters);
            auto fromZero = MakeBoard(placement + "0 1");
            auto counted = MakeBoard(placement + counters);
            SearchInfo zero;
            SearchInfo clock;
            EXPECT_EQ(WithoutTime(Search(*counted, 4, clock)),
                      WithoutTime(Search(*fromZero, 4, zero)));
            EXPECT_EQ(clock.NodesVisited, zero.NodesVisited);
        }
    }
}

TEST(Search, FallbackSearchesDepthOneWhenTheDepthIsBelowOne) {
    auto board = MakeBoard(StartFen);
    board->PvMoves = {GeneratedMove(*board, "h2h3")};  // a stale line must not be played
    SearchInfo info;
    info.DepthLimit = 0;
    std::string report;
    const Engine::Move move = Engine::FindComputerMove(*board, info, report);
    EXPECT_EQ(move.ToString(), "d2d4");
    EXPECT_EQ(WithoutTime(report),
              "Depth: 1 Score: 30 Best move: d2d4, Visited 21 nodes in Ts Pv: d2d4\n");
}

TEST(Search, FindComputerMoveWithALineIsTheLinesFirstMove) {
    auto board = MakeBoard("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    SearchInfo info;
    info.DepthLimit = 2;
    std::string report;
    // The first search already leaves a line, so its move is returned and the report is that of
    // the requested depth.
    EXPECT_EQ(Engine::FindComputerMove(*board, info, report).ToString(), "a1a8");
    EXPECT_EQ(report.rfind("Depth: 2 ", 0), 0u);
}

TEST(Search, StopFlagKeepsTheLastFinishedIteration) {
    auto board = MakeBoard(StartFen);
    SearchInfo info;
    info.DepthLimit = 40;
    std::vector<int> finished;
    // The flag goes up once iteration 2 is reported, so deeper work is abandoned. With a limit of
    // 40 the search would otherwise run on far beyond the patience of a test.
    info.OnIteration = [&](const Engine::SearchIteration& iteration) {
        finished.push_back(iteration.Depth);
        if (iteration.Depth == 2) {
            info.Stopped.store(true);
        }
    };
    const std::string report = board->SearchPosition(info);
    // A stopped search returns no report, so its result has to be read from PvMoves, which still
    // holds the two moves of depth 2.
    EXPECT_EQ(report, "");
    EXPECT_EQ(finished, (std::vector<int>{1, 2}));
    EXPECT_EQ(board->PvMoves.size(), 2u);
    EXPECT_EQ(board->Ply, 0);

    // Set before the search starts, the flag still lets the first iteration finish.
    SearchInfo early;
    early.DepthLimit = 5;
    early.Stopped.store(true);
    board->SearchPosition(early);
    // The two-move line of the previous search is gone, replaced by the single move of the one
    // iteration that finished.
    EXPECT_EQ(MoveTexts(board->PvMoves), std::vector<std::string>{"d2d4"});
}

}  // namespace
