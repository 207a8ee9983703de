// The computer in the match: its answer and report, the pace of its moves per scene, the undo
// button while it searches, and a scene left while it searches.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

#include "GameSceneFixture.h"
#include "engine/ComputerMove.h"
#include "match/ComputerPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"

namespace GameTest {
namespace {

bool RunUntilSlowly(Platform::HeadlessBackend& backend, const std::function<bool()>& done,
                    int maxFrames = 3000) {
    return RunUntilWorkersDone(backend, done, maxFrames);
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

TEST_F(GameScene, AStoredDepthIsBroughtIntoOneToTenWithALogLine) {
    struct Case {
        const char* stored;  // as `--set BlackDepth1=...` would store it
        int depth;
        const char* logged;
    };
    const Case cases[] = {
        {"1000", 10, "Stored BlackDepth1 1000 is outside 1..10; searching at depth 10"},
        {"0", 1, "Stored BlackDepth1 0 is outside 1..10; searching at depth 1"},
        {"-3", 1, "Stored BlackDepth1 -3 is outside 1..10; searching at depth 1"},
        {"deep", 1, "Stored BlackDepth1 \"deep\" is no search depth; searching at depth 1"},
        {"7", 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Platform::Log::Capture log;
        Platform::PlayerPrefs::SetMany({{"BlackDepth1", c.stored}});
        Platform::PlayerPrefs::SetString("WhiteChoice", "Human");
        Platform::PlayerPrefs::SetString("BlackChoice", "Bot");
        Platform::SceneManager::LoadScene("PvsP");
        backend->RunFrames(3);
        EXPECT_EQ(Controller().blackDepth, c.depth);
        const auto* bot =
            dynamic_cast<const Kestrix::ComputerPlayer*>(Controller().Players()[1].get());
        ASSERT_NE(bot, nullptr);
        EXPECT_EQ(bot->Depth(), c.depth);
        if (c.logged != nullptr)
            EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines()[0]);
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(GameScene, AFailedSearchEndsTheMatchWithTheReasonShown) {
    Platform::Log::Capture log;
    Load("PvsP", Sides("Human", "Bot"));
    auto* bot = dynamic_cast<Kestrix::ComputerPlayer*>(Controller().Players()[1].get());
    ASSERT_NE(bot, nullptr);
    bot->SetSearch([](Engine::Board&, Engine::SearchInfo&, std::string&) -> Engine::Move {
        throw std::bad_alloc();
    });
    Move("e2", "e4");
    ASSERT_TRUE(RunUntilSlowly(*backend, [&] { return Controller().IsOver(); }));
    EXPECT_TRUE(Visible("WinText"));
    EXPECT_EQ(TextOf("WinText"), "The game stopped after an error: std::bad_alloc");
    EXPECT_TRUE(log.Contains("Match loop ended by an error: std::bad_alloc"));
    Tap("d7");
    EXPECT_EQ(Controller().SelectedPiece(), nullptr) << "the board takes no more touches";
}

// The computer's search, held on its worker until the test lets it go (or the search is told to
// stop), so a test knows for certain that a search is running.
struct HeldSearch {
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    Kestrix::ComputerPlayer::SearchFunction Function() {
        return [this](Engine::Board& board, Engine::SearchInfo& info, std::string& report) {
            started = true;
            while (!release && !info.Stopped)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            info.DepthLimit = 1;
            return Engine::FindComputerMove(board, info, report);
        };
    }
    void WaitUntilStarted() const {
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

Kestrix::ComputerPlayer& BlackBot(Kestrix::MatchController& controller) {
    auto* bot = dynamic_cast<Kestrix::ComputerPlayer*>(controller.Players()[1].get());
    if (bot == nullptr)
        throw std::logic_error("Black is no computer");
    return *bot;
}

TEST_F(GameScene, ASceneLeftDuringASearchIsNotResumed) {
    Load("PvsP", Sides("Human", "Bot"));
    HeldSearch search;
    BlackBot(Controller()).SetSearch(search.Function());
    int moves = 0;
    Controller().OnMovePlayed([&moves](const Engine::Move&) { ++moves; });
    Move("e2", "e4");
    search.WaitUntilStarted();
    Platform::SceneManager::LoadScene("MainMenu");
    backend->RunFrames(2);
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().Name(), "MainMenu");
    search.release = true;  // the search ends after its scene is gone
    RunUntilSlowly(
        *backend, [] { return false; }, 200);
    EXPECT_EQ(moves, 1) << "only the person's move";
}

// Quitting tells the running search to stop and then waits for its worker, which lets go of the
// search and the board before the runtime is gone (a worker left running would still hold them).
TEST_F(GameScene, QuittingDuringASearchStopsItAndWaitsForItsWorker) {
    Load("PvsP", Sides("Human", "Bot"));
    HeldSearch search;  // ends only when told to stop
    BlackBot(Controller()).SetSearch(search.Function());
    Move("e2", "e4");
    search.WaitUntilStarted();
    const std::shared_ptr<Engine::SearchInfo> info = BlackBot(Controller()).RunningSearch();
    ASSERT_NE(info, nullptr) << "a search is running when the game quits";
    const std::weak_ptr<Engine::Board> board = Controller().SharedBoard();
    backend.reset();  // the runtime goes with the search still running
    EXPECT_TRUE(info->Stopped.load()) << "told to stop before the wait";
    EXPECT_EQ(info.use_count(), 1) << "the worker let go of the search";
    EXPECT_TRUE(board.expired()) << "and of the board";
}

}  // namespace
}  // namespace GameTest
