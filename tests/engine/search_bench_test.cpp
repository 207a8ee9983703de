#include <gtest/gtest.h>

#include <vector>

#include "engine/SearchBench.h"

namespace {

using namespace Assets::Project::ChessEngine;

TEST(SearchBench, StandardListIsTheStartAndThePracticePositions) {
    const auto positions = StandardBenchPositions();
    ASSERT_EQ(positions.size(), 35u);
    EXPECT_EQ(positions[0].Name, "start");
    EXPECT_EQ(positions[1].Name, "situation 0.0");
    EXPECT_EQ(positions[20].Name, "endgame 0.0");
    EXPECT_EQ(positions[34].Name, "endgame 2.4");
}

// The node counts are a signature of the whole search: evaluation, move order, pruning and draw
// rules. Two of the positions carry castling rights without their king and rook and are only
// searchable through the normalising read.
TEST(SearchBench, SmallBenchHasAFixedSignature) {
    const auto all = StandardBenchPositions();
    const std::vector<BenchPosition> small = {all[0], all[2], all[3], all[17], all[28], all[32]};
    const BenchResult result = RunBench(small, 4);
    ASSERT_EQ(result.Entries.size(), small.size());
    const struct {
        std::int64_t nodes;
        const char* best;
    } expected[] = {{20438, "b1c3"}, {7786, "g5f7"}, {11491, "f2f4"},
                    {2858, "f1f6"},  {272, "d4d3"},  {434, "f3f4"}};
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(result.Entries[i].Name, small[i].Name);
        EXPECT_EQ(result.Entries[i].NodesVisited, expected[i].nodes) << small[i].Name;
        EXPECT_EQ(result.Entries[i].BestMove, expected[i].best) << small[i].Name;
    }
    EXPECT_EQ(result.TotalNodes, 43279);
}

TEST(SearchBench, RefusesAnUnplayablePositionByName) {
    const std::vector<BenchPosition> broken = {{"no kings", "8/8/8/8/8/8/8/8 w - - 0 1"},
                                               {"not a fen", "hello"}};
    for (const BenchPosition& position : broken) {
        try {
            RunBench(std::span<const BenchPosition>(&position, 1), 2);
            ADD_FAILURE() << position.Name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()).rfind(position.Name + ": ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
