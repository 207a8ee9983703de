// Nothing is taken back while the computer searches or a character still shows a move, whoever
// asks; four free take-backs, then the offer panel, whose advert buys one more when watched to
// the end.
#include <gtest/gtest.h>

#include <memory>

#include "AnimatedUndoFixture.h"
#include "platform/ads/AdService.h"
#include "platform/core/GameObject.h"
#include "presentation/animated/AnimatedBoardInput.h"
#include "presentation/animated/CharacterMover.h"

namespace AnimatedUndoTest {
namespace {

TEST_F(AnimatedUndo, NothingIsTakenBackWhileACharacterWalks) {
    LoadWithUndo("pvsp");
    Tap("e2");
    Tap("e4");
    ASSERT_TRUE(CharacterSpawner().AnyCharacterBusy());
    backend->RunFrames(2);
    EXPECT_FALSE(Visible("backButton"));
    UndoSupport::AskToTakeBackWithoutTheButton(Undo(), Ads());
    EXPECT_EQ(Plies(), 1u);
    EXPECT_EQ(Undo().takeBacksDone, 0);
    EXPECT_TRUE(CharacterSpawner().AnyCharacterBusy()) << "the walk goes on";

    ASSERT_TRUE(WaitUntilStill());
    ExpectCharactersMatchBoard();
    backend->RunFrames(2);
    PressUndo();
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Undo().takeBacksDone, 1);
    ExpectCharactersMatchBoard();
}

TEST_F(AnimatedUndo, NothingIsTakenBackWhileTheComputerSearches) {
    // A two-person undo left stored from an earlier game: only the search guard stands between a
    // press and the board the search uses.
    LoadWithUndo("pvsp", {"Human", "Bot", 1, 6});
    auto gate = std::make_shared<SearchGate>();
    ScriptComputer(1, {"e7e5"}, gate);
    PlayMove("e2", "e4");
    ASSERT_TRUE(RunUntil([&] { return gate->Entered(); }));
    ASSERT_TRUE(Controller().ComputerMoveInProgress());
    EXPECT_FALSE(Visible("backButton"));

    UndoSupport::AskToTakeBackWithoutTheButton(Undo(), Ads());
    backend->RunFrames(2);
    EXPECT_EQ(Undo().takeBacksDone, 0);
    EXPECT_TRUE(Controller().ComputerMoveInProgress());
    gate->Open();

    ASSERT_TRUE(RunUntilPersonMayUndo());
    EXPECT_EQ(Plies(), 2u) << "the search's move is played";
    EXPECT_NE(CharacterOn("e5"), nullptr);
    EXPECT_EQ(Undo().takeBacksDone, 0);
    ExpectCharactersMatchBoard();
}

class AnimatedUndoAdvert : public AnimatedUndo {
  protected:
    // Plays e4 and takes it back, `times` times.
    void UseFreeUndos(int times) {
        for (int round = 0; round < times; ++round) {
            PlayMove("e2", "e4");
            PressUndo();
            ASSERT_EQ(Plies(), 0u);
            Settle();
        }
    }
};

TEST_F(AnimatedUndoAdvert, TheFifthPressOffersTheHouseAdvertWhichBuysOneMoreTakeBack) {
    LoadWithUndo("pvsp");
    UseFreeUndos(4);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Undo().takeBacksDone, 4);
    PlayMove("e2", "e4");
    const auto key = Controller().Board().StateKey();

    PressUndo();
    EXPECT_TRUE(Visible("clockaddss")) << "the fifth press offers an advert";
    EXPECT_EQ(Controller().Board().StateKey(), key);

    Press("clockaddssWatch");
    EXPECT_FALSE(Visible("clockaddss"));
    ASSERT_TRUE(Visible("HouseAdvert"));
    EXPECT_EQ(TextOf("AdvertCountdown"), "Reward in 5 s");

    // Closed early: skipped, nothing taken back.
    backend->RunFor(1.0);
    Press("AdvertClose");
    EXPECT_FALSE(Visible("HouseAdvert"));
    EXPECT_EQ(Controller().Board().StateKey(), key);
    EXPECT_EQ(Undo().takeBacksDone, 4);

    // Watched to the end: the advert closes itself and the move goes.
    PressUndo();
    Press("clockaddssWatch");
    ASSERT_TRUE(Visible("HouseAdvert"));
    backend->RunFor(5.2);
    EXPECT_FALSE(Visible("HouseAdvert"));
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(Undo().takeBacksDone, 5);
    ExpectCharactersMatchBoard();
    Settle();

    // "Not now" closes the offer and the game goes on.
    PlayMove("d2", "d4");
    PressUndo();
    ASSERT_TRUE(Visible("clockaddss"));
    Press("clockaddssClose");
    EXPECT_FALSE(Visible("clockaddss"));
    EXPECT_EQ(Plies(), 1u);
    PlayMove("d7", "d5");
    EXPECT_EQ(Plies(), 2u);
    ExpectCharactersMatchBoard();
}

TEST_F(AnimatedUndoAdvert, SkippedFailedOrUnreadyAdvertsBuyNothing) {
    auto service = std::make_shared<Platform::ScriptedAdService>();
    Platform::AdService::SetInstance(service);
    LoadWithUndo("pvsb", {"Human", "Bot", 1, 1});
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(service->GameId().size(), 7u);
    Undo().takeBacksDone = 4;  // the free ones used up
    ScriptComputer(1, {"e7e5"});
    PlayMove("e2", "e4");
    ASSERT_TRUE(RunUntilPersonMayUndo());

    struct Case {
        bool ready;
        Platform::ShowResult result;
        std::size_t pliesAfter;
    };
    const Case cases[] = {{true, Platform::ShowResult::Skipped, 2},
                          {true, Platform::ShowResult::Failed, 2},
                          {false, Platform::ShowResult::Finished, 2},
                          {true, Platform::ShowResult::Finished, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        service->SetReady(c.ready);
        service->SetNextResult(c.result);
        PressUndo();
        ASSERT_TRUE(Visible("clockaddss"));
        Press("clockaddssWatch");
        EXPECT_EQ(Plies(), c.pliesAfter);
    }
    EXPECT_EQ(Undo().takeBacksDone, 5);
    ExpectCharactersMatchBoard();
}

}  // namespace
}  // namespace AnimatedUndoTest
