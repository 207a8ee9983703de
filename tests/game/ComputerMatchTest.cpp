// The computer in the match: its answer and report, the pace of its moves per scene, the undo
// button while it searches, and a scene left while it searches.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace GameTest {
namespace {

// Frames that give the worker a moment each, so a search of a shallow depth ends within a few.
bool RunUntilSlowly(Platform::HeadlessBackend& backend, const std::function<bool()>& done,
                    int maxFrames = 3000) {
    return backend.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            return done();
        },
        maxFrames);
}

TEST_F(GameScene, TheComputerAnswersAndItsSearchReportIsShown) {
    // However fast the search, its answer is played in a later frame than the one that asked for
    // it, so the scene is always seen while the computer is on turn.
    Load("PvsP", Sides("Human", "Bot", 1, 1));
    int moves = 0;
    Controller().OnMovePlayed([&moves](const Engine::Move&) { ++moves; });
    Move("e2", "e4", 0);
    // Only main-thread state is read here: the board belongs to the search while it runs.
    bool buttonShownDuringSearch = false;
    bool searchSeen = false;
    ASSERT_TRUE(RunUntilSlowly(*backend,
                               [&] {
                                   if (TextOf("InputInfoText") == "Black (Bot) is calculating.") {
                                       searchSeen = true;
                                       buttonShownDuringSearch |= Visible("backButton");
                                   }
                                   return moves == 2 &&
                                          TextOf("InputInfoText") == "(White) White Turn.";
                               }))
        << "moves played: " << moves << ", turn line: " << TextOf("InputInfoText");
    backend->RunFrames(2);
    EXPECT_TRUE(searchSeen);
    EXPECT_FALSE(buttonShownDuringSearch) << "no undo while the search uses the board";
    EXPECT_FALSE(TextOf("SearchInfoText").empty());
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    EXPECT_TRUE(Visible("backButton"));
    EXPECT_EQ(PieceObjects().size(), 32u);
}

struct Pace {
    const char* scene;
    double seconds;
    int minMoves;
    int maxMoves;
};

class ComputerPace : public GameScene, public ::testing::WithParamInterface<Pace> {};

TEST_P(ComputerPace, MovesFollowThePaceOfTheScene) {
    const Pace pace = GetParam();
    Platform::Log::Capture log;
    Load(pace.scene, Sides("Bot", "Bot"));
    int moves = 0;
    Controller().OnMovePlayed([&moves](const Engine::Move&) { ++moves; });
    const double until = backend->GetRuntime().GetClock().GameTime() + pace.seconds;
    RunUntilSlowly(
        *backend, [&] { return backend->GetRuntime().GetClock().GameTime() >= until; }, 100000);
    EXPECT_GE(moves, pace.minMoves);
    EXPECT_LE(moves, pace.maxMoves);
    // A move held back during the pause is kept, not searched again and again.
    EXPECT_LE(static_cast<int>(log.Lines().size()), 2 * (moves + 2));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ComputerPace,
                         ::testing::Values(Pace{"PvsP", 1.0, 6, 1000}, Pace{"Game", 7.0, 3, 4}),
                         [](const ::testing::TestParamInfo<Pace>& info) {
                             return std::string(info.param.scene);
                         });

TEST_F(GameScene, ASceneLeftDuringASearchIsNotResumed) {
    Load("PvsP", Sides("Bot", "Bot", 7, 7));
    int moves = 0;
    Controller().OnMovePlayed([&moves](const Engine::Move&) { ++moves; });
    backend->RunFrames(2);
    Platform::SceneManager::LoadScene("MainMenu");
    backend->RunFrames(2);
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().Name(), "MainMenu");
    RunUntilSlowly(
        *backend, [] { return false; }, 200);
    EXPECT_EQ(moves, 0);
}

TEST_F(GameScene, QuittingDuringASearchNeitherHangsNorCrashes) {
    Load("Game", Sides("Bot", "Bot", 8, 8));
    backend->RunFrames(3);
    backend.reset();  // the runtime goes with the search still running
    SUCCEED();
}

}  // namespace
}  // namespace GameTest
