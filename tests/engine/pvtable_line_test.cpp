/*
 * Tests how the best line is read back from the position table and how a single move is tested for
 * legality. Moves are stored under the keys of positions along a path, then GetPvLine walks from
 * the start position, looking up one move per position until the depth is reached, an entry is
 * missing or the stored move is not legal there. Both GetPvLine and MoveExists have to play moves
 * on the board to find out, so the tests also check that key and history are as before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PvTable.h"
#include "tests/engine/search_test_support.h"

namespace {

using namespace SearchTestSupport;

class PvLine : public testing::Test {
  protected:
    std::shared_ptr<Engine::Board> board = MakeBoard(StartFen);

    // Stores `text` as the best move of the position reached by `path` from the start.
    void StoreAfter(const std::vector<std::string>& path, Engine::Move move) {
        // A second board walks the path, so the board under test stays at the start and only its
        // table changes. This works because equal positions have equal keys, whichever board
        // object reached them.
        auto walker = MakeBoard(StartFen);
        ASSERT_TRUE(Play(*walker, path));
        board->GetPvTable().StoreHashEntry(walker->StateKey(), 0, move, 0, 1);
    }
    // Returns the move as the generator builds it, flags included, since a move rebuilt from its
    // two squares alone may not compare equal. EXPECT is used here because the ASSERT macros need
    // a function that returns void.
    Engine::Move Generated(const std::vector<std::string>& path, const char* text) {
        auto walker = MakeBoard(StartFen);
        EXPECT_TRUE(Play(*walker, path));
        return GeneratedMove(*walker, text);
    }
    void ExpectBoardUnchanged(std::uint64_t key) {
        EXPECT_EQ(board->StateKey(), key);
        EXPECT_TRUE(board->History().empty());
        EXPECT_NO_THROW(board->CheckIntegrity());
    }
};

TEST_F(PvLine, EmptyTableGivesAnEmptyLineAtEveryDepth) {
    for (const int depth : {0, 1, 5}) {
        // A leftover move is planted so that the test fails if GetPvLine adds to the old line
        // instead of replacing it.
        board->PvMoves = {GeneratedMove(*board, "a2a3")};
        board->GetPvLine(depth);
        EXPECT_TRUE(board->PvMoves.empty()) << depth;
        EXPECT_TRUE(board->ProbePvMove().IsNone());
    }
}

TEST_F(PvLine, FollowsStoredMovesUpToTheDepth) {
    StoreAfter({}, Generated({}, "d2d4"));
    StoreAfter({"d2d4"}, Generated({"d2d4"}, "d7d5"));
    StoreAfter({"d2d4", "d7d5"}, Generated({"d2d4", "d7d5"}, "c2c4"));
    const auto key = board->StateKey();
    // Three moves are stored, so depth 2 cuts the line short, while depth 9 stops after c2c4
    // because no entry exists for the position that follows.
    const struct {
        int depth;
        std::vector<std::string> line;
    } cases[] = {{0, {}},
                 {1, {"d2d4"}},
                 {2, {"d2d4", "d7d5"}},
                 {3, {"d2d4", "d7d5", "c2c4"}},
                 {9, {"d2d4", "d7d5", "c2c4"}}};
    for (const auto& c : cases) {
        board->GetPvLine(c.depth);
        EXPECT_EQ(MoveTexts(board->PvMoves), c.line) << c.depth;
        ExpectBoardUnchanged(key);
    }
}

TEST_F(PvLine, StopsAtAStoredMoveThatIsNotLegalThere) {
    const auto key = board->StateKey();
    // A move that is not generated at the root (as after a key collision): nothing follows.
    board->GetPvTable().StoreHashEntry(key, 0, Engine::Move::Make(35, 65), 0, 1);  // e2e5
    board->GetPvLine(4);
    EXPECT_TRUE(board->PvMoves.empty());
    ExpectBoardUnchanged(key);

    // A legal first move, then a white move stored for the position where Black is to move.
    StoreAfter({}, Generated({}, "e2e4"));
    StoreAfter({"e2e4"}, Generated({}, "g1f3"));
    board->GetPvLine(4);
    // The legal part of the line is kept; only the stored move that does not fit, and what would
    // follow it, is left out.
    EXPECT_EQ(MoveTexts(board->PvMoves), std::vector<std::string>{"e2e4"});
    ExpectBoardUnchanged(key);
}

struct ExistsCase {
    // Becomes part of the test name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* fen;
    Engine::Move move;
    bool exists;
};

class MoveExists : public testing::TestWithParam<ExistsCase> {};

TEST_P(MoveExists, TellsLegalFromIllegalAndLeavesThePosition) {
    const ExistsCase& c = GetParam();
    auto board = MakeBoard(c.fen);
    const auto key = board->StateKey();
    EXPECT_EQ(board->MoveExists(c.move), c.exists);
    EXPECT_EQ(board->StateKey(), key);
    EXPECT_TRUE(board->History().empty());
}

using Engine::Move;
// Squares are numbered 21 for a1, one more per file and ten more per rank: e2 is 21 + 4 + 10 = 35
// and e4 is 55. The pawn's double step 35 to 55 exists only with its start flag, so the flags
// count in the comparison. King h1 to h2 (28 to 38) is refused because the queen on f2 covers the
// second rank.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveExists,
    testing::Values(
        ExistsCase{"None", StartFen.data(), Move(), false},
        ExistsCase{"FirstGenerated", StartFen.data(), Move::Make(31, 41), true},  // a2a3
        ExistsCase{"LastGenerated", StartFen.data(), Move::Make(27, 48), true},   // g1h3
        ExistsCase{"PawnDoubleStepNeedsItsFlag", StartFen.data(), Move::Make(35, 55), false},
        ExistsCase{"PawnDoubleStep", StartFen.data(),
                   Move::Make(35, 55, 0, 0, Move::isPawnStartMask), true},
        ExistsCase{"FromAnEmptySquare", StartFen.data(), Move::Make(54, 64), false},
        // The bishop on d2 is pinned by the rook on d8 (the white king stands on d1).
        ExistsCase{"PinnedPiece", "3rk3/8/8/8/8/8/3B4/3K4 w - - 0 1", Move::Make(34, 45), false},
        ExistsCase{"PinnedPieceAlongThePin", "3rk3/8/8/8/8/8/3R4/3K4 w - - 0 1", Move::Make(34, 54),
                   true},
        ExistsCase{"GeneratedButLeavesTheKingAttacked", "k7/8/8/8/8/8/5q2/7K w - - 0 1",
                   Move::Make(28, 38), false},
        ExistsCase{"OnlyLegalMove", "k7/8/8/8/8/8/6q1/7K w - - 0 1", Move::Make(28, 37, 11), true}),
    [](const testing::TestParamInfo<ExistsCase>& info) { return std::string(info.param.name); });

}  // namespace
