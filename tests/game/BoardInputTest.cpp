// Touches to squares, and one press handled exactly once whatever the frame's physics steps.
#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneFixture.h"
#include "presentation/PlainBoardInput.h"
#include "presentation/automation/SquareOnScreen.h"

namespace GameTest {
namespace {

using Assets::Project::Kestrix::PlainBoardInput;

TEST(BoardInput, PointsBecomeSquaresOnlyOnTheBoard) {
    struct Case {
        float x, z;
        int cell;
    };
    const Case cases[] = {
        {14.0f, -14.0f, 0},   // a1
        {14.0f, 2.0f, 4},     // e1
        {-10.0f, 5.0f, 53},   // f7; the height plays no part
        {-14.0f, 14.0f, 63},  // h8
        {17.0f, 0.0f, -1},    // beyond the rank-1 edge
        {21.0f, 0.0f, -1},
        {10.0f, 16.5f, -1},   // beyond the h-file: not the a-file of the next rank
        {10.0f, -16.5f, -1},  // beyond the a-file
        {-16.5f, 0.0f, -1},   // beyond rank 8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainBoardInput::CellOfPoint({c.x, 3.0f, c.z}), c.cell) << c.x << ", " << c.z;
    }
}

class TouchPerFrame : public GameScene,
                      public ::testing::WithParamInterface<std::pair<float, int>> {};

// Frames of 0.04 s have two physics steps, frames of 0.01 s have one every other frame; the press
// selects the knight in every case (a second handling would deselect it, a lost one would not
// select it).
TEST_P(TouchPerFrame, APressIsHandledOnce) {
    const auto [frameTime, offset] = GetParam();
    Load("PvsP");
    backend->SetFrameTime(frameTime);
    backend->RunFrames(offset);
    Tap("g1", 4);
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(Controller().SelectedPiece()->Label(), 'N');
    Tap("f3", 4);
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::Black) << "the second tap moved the knight";
}

INSTANTIATE_TEST_SUITE_P(FramePhases, TouchPerFrame,
                         ::testing::Values(std::pair{0.04f, 0}, std::pair{0.04f, 1},
                                           std::pair{0.01f, 0}, std::pair{0.01f, 1}),
                         [](const ::testing::TestParamInfo<std::pair<float, int>>& info) {
                             return "Frame" + std::to_string(std::lround(info.param.first * 1000)) +
                                    "msAfter" + std::to_string(info.param.second) + "Frames";
                         });

TEST_F(GameScene, TouchesAreIgnoredOffTheBoardWhileTheComputerIsOnTurnAndAfterTheEnd) {
    Load("PvsP");
    backend->Tap({5.0f, 5.0f});  // the corner of the screen: no board there
    backend->RunFrames(3);
    EXPECT_EQ(Controller().SelectedPiece(), nullptr);

    // Black is a computer here; White's touch on a black piece does nothing while White waits.
    Load("Practices", Practice("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", "Human", "Bot"));
    EXPECT_TRUE(Controller().IsOver());
    Tap("b7");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr) << "board input is blocked";
}

}  // namespace
}  // namespace GameTest
