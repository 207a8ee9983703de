#include <gtest/gtest.h>

#include <cstdint>

#include "engine/SearchInfo.h"
#include "tests/engine/search_test_support.h"

namespace {

using namespace SearchTestSupport;

constexpr const char* Middlegame =
    "r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1";

// A node limit ends a search that would otherwise run for hours, soon after the limit, with the
// line of the last iteration it finished; the first iteration always finishes.
TEST(SearchNodeLimit, EndsTheSearchWithTheLastFinishedIteration) {
    for (const std::int64_t limit : {std::int64_t{1}, std::int64_t{5'000}, std::int64_t{60'000}}) {
        SCOPED_TRACE(limit);
        auto board = MakeBoard(Middlegame);
        const std::uint64_t key = board->StateKey();
        Engine::SearchInfo info;
        info.DepthLimit = 40;
        info.NodeLimit = limit;
        int lastFinished = 0;
        info.OnIteration = [&](const Engine::SearchIteration& iteration) {
            lastFinished = iteration.Depth;
        };
        board->SearchPosition(info);
        EXPECT_GE(info.NodesVisited, limit);
        // What is left to unwind of the abandoned iteration adds a few nodes per ply.
        EXPECT_LE(info.NodesVisited, limit + 2'000);
        ASSERT_GE(lastFinished, 1);
        EXPECT_EQ(board->StateKey(), key);
        EXPECT_EQ(board->Ply, 0);

        // The same line as a search of exactly that depth.
        auto fixed = MakeBoard(Middlegame);
        Engine::SearchInfo fixedInfo;
        fixedInfo.DepthLimit = lastFinished;
        fixed->SearchPosition(fixedInfo);
        EXPECT_EQ(MoveTexts(board->PvMoves), MoveTexts(fixed->PvMoves));
        if (limit == 1) {
            EXPECT_EQ(lastFinished, 1);
        }
    }
}

}  // namespace
