// Four free take-backs, then the offer panel; its advert buys one more when watched to the end.
#include <gtest/gtest.h>

#include <memory>

#include "UndoSceneFixture.h"
#include "platform/ads/AdService.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace UndoTest {
namespace {

// Adds one helper to the plain scene's fixture: it spends the free take-backs, so that a test can
// go straight to the press that brings up the offer.
class UndoAdvert : public UndoScene {
  protected:
    // Plays e4, lets the computer answer and takes both back, `times` times.
    void UseFreeUndos(int times) {
        // A failed ASSERT returns from this helper only, and the calling test runs on. Each round
        // ends on the starting position, which is what makes e2-e4 playable again in the next.
        for (int round = 0; round < times; ++round) {
            Move("e2", "e4");
            ASSERT_TRUE(RunUntilPersonOnTurn());
            ASSERT_EQ(Plies(), 2u);
            // With "pvsb" stored, one press removes the computer's answer and the person's move
            // together, so the count goes from 2 to 0.
            PressUndo();
            ASSERT_EQ(Plies(), 0u);
        }
    }
};

TEST_F(UndoAdvert, TheHouseAdvertWatchedToTheEndBuysOneMoreTakeBack) {
    LoadWithUndo("PvsP", "pvsb", Sides("Human", "Bot"));
    UseFreeUndos(4);
    // The counter goes up once for a press, not once for a ply: four rounds removed eight plies
    // and it stands at 4.
    EXPECT_EQ(Undo().takeBacksDone, 4);
    Move("e2", "e4");
    ASSERT_TRUE(RunUntilPersonOnTurn());
    // The position with both moves played. The offer and the skipped advert must both leave this
    // key unchanged.
    const auto key = Controller().Board().StateKey();

    PressUndo();
    EXPECT_TRUE(Visible("clickadd")) << "the fifth press offers an advert";
    EXPECT_EQ(Controller().Board().StateKey(), key);
    // White is on turn and g1 holds its own knight, so a tap that got through to the board would
    // have a piece to select.
    Tap("g1");  // a knight, clear of the panel's buttons
    EXPECT_EQ(Controller().SelectedPiece(), nullptr) << "the board takes no touch under the offer";

    Press("clickaddWatch");
    EXPECT_FALSE(Visible("clickadd"));
    ASSERT_TRUE(Visible("HouseAdvert"));
    EXPECT_EQ(TextOf("AdvertTitle"), "KESTRIX");
    EXPECT_EQ(TextOf("AdvertCountdown"), "Reward in 5 s");
    Tap("g1");  // a knight, clear of the panel's buttons
    EXPECT_EQ(Controller().SelectedPiece(), nullptr) << "nor under the advert";
    backend->RunFor(1.0);
    EXPECT_EQ(TextOf("AdvertCountdown"), "Reward in 4 s");

    // Closed early: skipped, nothing taken back.
    Press("AdvertClose");
    EXPECT_FALSE(Visible("HouseAdvert"));
    EXPECT_EQ(Controller().Board().StateKey(), key);
    EXPECT_EQ(Undo().takeBacksDone, 4);

    // Watched to the end: the advert closes itself and the pair of moves goes.
    PressUndo();
    Press("clickaddWatch");
    ASSERT_TRUE(Visible("HouseAdvert"));
    // The countdown starts at 5 s, and the extra 0.2 s carries the clock past its end.
    backend->RunFor(5.2);
    EXPECT_FALSE(Visible("HouseAdvert"));
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::White);
    EXPECT_EQ(Undo().takeBacksDone, 5);
    ExpectSceneMatchesBoard();

    // An advert watched when nothing can be taken back costs nothing either.
    PressUndo();
    Press("clickaddWatch");
    backend->RunFor(5.2);
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Undo().takeBacksDone, 5);

    // And the game goes on.
    Move("e2", "e4");
    ASSERT_TRUE(RunUntilPersonOnTurn());
    EXPECT_EQ(Plies(), 2u);
}

TEST_F(UndoAdvert, NotNowClosesTheOfferAndTheGameGoesOn) {
    LoadWithUndo("PvsP", "pvsp");
    // Between two people a press takes back a single ply, so e4 alone is enough for each free
    // take-back.
    for (int round = 0; round < 4; ++round) {
        Move("e2", "e4");
        PressUndo();
    }
    Move("e2", "e4");
    PressUndo();
    ASSERT_TRUE(Visible("clickadd"));
    Press("clickaddClose");
    EXPECT_FALSE(Visible("clickadd"));
    EXPECT_EQ(Plies(), 1u);
    // Black's reply shows that the board takes touches again once the panel is closed.
    Move("e7", "e5");
    EXPECT_EQ(Plies(), 2u);
}

TEST_F(UndoAdvert, SkippedOrFailedAdvertsBuyNothing) {
    auto service = std::make_shared<Platform::ScriptedAdService>();
    // Has to be in place before the scene loads, because loading is what gets the service
    // initialized, as the check after it expects.
    Platform::AdService::SetInstance(service);
    LoadWithUndo("PvsP", "pvsp");
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(service->GameId().size(), 7u);
    for (int round = 0; round < 4; ++round) {
        Move("e2", "e4");
        PressUndo();
    }
    Move("e2", "e4");

    struct Case {
        bool ready;
        Platform::ShowResult result;
        std::size_t pliesAfter;
    };
    // The order matters: the first three cases leave e4 on the board, so each next case still has
    // a ply to lose, and the one that removes it comes last. The third pairs Finished with a
    // service that is not ready, so the result alone must not earn a take-back.
    const Case cases[] = {{true, Platform::ShowResult::Skipped, 1},
                          {true, Platform::ShowResult::Failed, 1},
                          {false, Platform::ShowResult::Finished, 1},
                          {true, Platform::ShowResult::Finished, 0}};
    for (const Case& c : cases) {
        // The pointer difference is the index of the case, 0 to 3, which names it in a failure
        // message.
        SCOPED_TRACE(&c - cases);
        service->SetReady(c.ready);
        service->SetNextResult(c.result);
        // A new capture for each round, so the "no network" of the third case cannot count against
        // the fourth.
        Platform::Log::Capture log;
        PressUndo();
        Press("clickaddWatch");
        EXPECT_EQ(Plies(), c.pliesAfter);
        EXPECT_EQ(log.Contains("no network"), !c.ready);
    }
    // Four free take-backs and the one finished advert make 5; the skipped, failed and unready
    // rounds add nothing.
    EXPECT_EQ(Undo().takeBacksDone, 5);
}

TEST_F(UndoAdvert, AManagerOfALeftSceneIsNeverCalled) {
    auto service = std::make_shared<Platform::ScriptedAdService>();
    Platform::AdService::SetInstance(service);
    LoadWithUndo("PvsP", "pvsp");
    Move("e2", "e4");
    Platform::SceneManager::LoadScene("MainMenu");
    backend->RunFrames(2);
    LoadWithUndo("PvsP", "pvsp");
    Move("d2", "d4");
    Move("d7", "d5");
    // Asked of the service directly, with no press on the undo button. Two plies were played in
    // the new scene, and a single reward leaves 2 - 1 = 1.
    service->Show("rewardedVideo");
    backend->RunFrames(2);
    EXPECT_EQ(Plies(), 1u) << "the new scene's manager took back one move";
    EXPECT_EQ(Undo().takeBacksDone, 1);
}

TEST_F(UndoAdvert, WithoutTheStoreTheServiceIsNeverStartedAndShowsNothing) {
    auto service = std::make_shared<Platform::ScriptedAdService>();
    Platform::AdService::SetInstance(service);
    Load("MainMenu");
    auto& manager = Platform::GameObject::Create("AdManager").AddComponent<Menus::AdvertManager>();
    manager.gameId = "1234567";
    // The manager has a game id, so this flag is what must keep the service from being started. It
    // is set before the first frame runs.
    manager.initializesService = false;
    backend->RunFrames(2);
    EXPECT_FALSE(service->Initialized());
    Platform::Log::Capture log;
    manager.ShowRewardedAdvert();
    backend->RunFrames(2);
    // The request must stop in the manager and never reach the service; the log line is the only
    // trace it leaves.
    EXPECT_EQ(service->ShowCount(), 0);
    EXPECT_TRUE(log.Contains("no network"));
}

// One manager serves both kinds of scene: the plain scenes report in the log, the animated ones
// stay silent; in both, only an advert watched to the end takes back, and only while the scene's
// undo component lives.
TEST_F(UndoAdvert, TheManagerTakesBackOnlyForAWatchedAdvertAndLogsOnlyWhenAskedTo) {
    struct CountingUndo : Platform::Component {
        int takenBack = 0;
        void TakeBack() { ++takenBack; }
    };
    auto service = std::make_shared<Platform::ScriptedAdService>();
    // With the service not ready, asking for an advert yields at most a log line, and the test
    // hands the results to the manager itself through OnAdFinished.
    service->SetReady(false);
    Platform::AdService::SetInstance(service);
    Load("MainMenu");
    for (const bool logs : {true, false}) {
        SCOPED_TRACE(logs ? "plain scene" : "animated scene");
        Platform::GameObject& undoObject = Platform::GameObject::Create("undo");
        auto& undo = undoObject.AddComponent<CountingUndo>();
        auto& manager =
            Platform::GameObject::Create("AdManager").AddComponent<Menus::AdvertManager>();
        manager.logsAdvertState = logs;
        // The reward is a component together with one of its member functions, so a simple counter
        // can take the place of the real undo.
        manager.RewardWith(undo, &CountingUndo::TakeBack);
        Platform::Log::Capture log;
        manager.ShowRewardedAdvert();
        EXPECT_EQ(log.Contains("no network"), logs);
        manager.OnAdFinished("rewardedVideo", Platform::ShowResult::Skipped);
        manager.OnAdFinished("rewardedVideo", Platform::ShowResult::Failed);
        EXPECT_EQ(undo.takenBack, 0);
        EXPECT_FALSE(log.Contains("hi"));
        manager.OnAdFinished("rewardedVideo", Platform::ShowResult::Finished);
        EXPECT_EQ(undo.takenBack, 1);
        EXPECT_EQ(log.Contains("hi"), logs);
        // Without this, the "hi" of the rewarded call above would still be in the capture and the
        // last check would fail in the logging round.
        log.Clear();
        // From here on only the log is read, not the counter, since the component that held it has
        // been removed.
        undoObject.RemoveComponent(undo);
        manager.OnAdFinished("rewardedVideo", Platform::ShowResult::Finished);
        EXPECT_FALSE(log.Contains("hi")) << "nothing to take back with";
    }
}

}  // namespace
}  // namespace UndoTest
