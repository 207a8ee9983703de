// Whole computer games at a high time scale: once a game is over, every square's object is the
// piece the board has there, and no object stands where the board has none.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameSceneFixture.h"
#include "engine/Board.h"
#include "engine/Labels.h"
#include "engine/pieces/OffLimits.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace GameTest {
namespace {

std::string ObjectNameFor(const Engine::Pieces::Piece& piece) {
    static const char* const kinds[] = {"", "Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
    const int index = piece.Index();
    return std::string(index <= 6 ? "White " : "Black ") + kinds[(index - 1) % 6 + 1] + "(Clone)";
}

std::map<std::string, std::string> BoardObjects(const Engine::Board& board) {
    std::map<std::string, std::string> expected;
    for (std::size_t sq = 0; sq < board.AllSquares().size(); ++sq) {
        const Engine::Pieces::Piece* piece = board.PieceAt(sq);
        if (piece == nullptr || piece->Kind() == Engine::Pieces::PieceKind::OffLimits)
            continue;
        expected[Engine::SquareMethods::GetLabel(static_cast<int>(sq))] = ObjectNameFor(*piece);
    }
    return expected;
}

struct FastGame {
    const char* scene;
    int depth;
    float timeScale;
};

class FastComputerGames : public GameScene, public ::testing::WithParamInterface<FastGame> {};

TEST_P(FastComputerGames, LeaveEverySquaresObjectAsTheBoardHasIt) {
    const FastGame game = GetParam();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("game " + std::to_string(round));
        Load(game.scene, Sides("Bot", "Bot", game.depth, game.depth + round % 2));
        backend->GetRuntime().GetClock().SetTimeScale(game.timeScale);
        int moves = 0;
        Controller().OnMovePlayed([&moves](const Engine::Move&) { ++moves; });
        // Games of a shallow search end by a draw rule at the latest; the bound only stops a
        // broken one.
        const bool over = RunUntilWorkersDone(
            *backend, [&] { return Controller().IsOver(); }, 400000);
        ASSERT_TRUE(over) << moves << " moves";
        backend->RunFrames(2);
        EXPECT_EQ(PieceObjects(), BoardObjects(Controller().Board()))
            << "after " << moves << " moves, " << Controller().ResultText();
    }
}

// Two captures on one square within one frame (fast computer games can play several moves a
// frame): the second removes the piece that made the first, not the object already going.
TEST_F(GameScene, TwoCapturesOnOneSquareInOneFrameRemoveBothCapturedObjects) {
    Load("Practices", Practice("4k3/8/8/4p3/3P4/2P5/8/4K3 b - - 0 1"));
    int played = 0;
    Controller().OnMovePlayed([&played](const Engine::Move&) { ++played; });
    Controller().PlayComputerMove(BoardMove("e5d4"));
    Controller().PlayComputerMove(BoardMove("c3d4"));
    ASSERT_EQ(played, 2) << TextOf("ErrorText");
    backend->RunFrames(2);
    EXPECT_EQ(PieceObjects(), BoardObjects(Controller().Board()));
    EXPECT_EQ(PieceObjects().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FastComputerGames,
                         ::testing::Values(FastGame{"PvsP", 1, 1.0f}, FastGame{"Game", 1, 100.0f},
                                           FastGame{"Game", 2, 100.0f}),
                         [](const ::testing::TestParamInfo<FastGame>& info) {
                             return std::string(info.param.scene) + "Depth" +
                                    std::to_string(info.param.depth);
                         });

}  // namespace
}  // namespace GameTest
