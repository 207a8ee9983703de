// Taking back the last move of a finished game opens it again; nothing is taken back while the
// computer is moving, whoever asks.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "UndoSceneFixture.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/ThreadPool.h"
#include "presentation/PlainBoardInput.h"

namespace UndoTest {
namespace {

bool InputBlocked() {
    return Platform::GameObject::Find("EventManager")
        ->GetComponent<Assets::Project::Kestrix::PlainBoardInput>()
        ->Blocked();
}

TEST_F(UndoScene, UndoAfterCheckmateReopensTheGameForADifferentEnd) {
    // White mates with Qf8 or stalemates with Qf7.
    LoadWithUndo("Practices", "pvsp", Practice("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1"));
    Move("f1", "f8");
    ASSERT_TRUE(Controller().IsOver());
    EXPECT_TRUE(Visible("Win"));
    EXPECT_EQ(TextOf("WinText"), "White White wins.");
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(Visible("backButton")) << "a finished game can be taken back";

    PressUndo();
    EXPECT_FALSE(Controller().IsOver());
    EXPECT_FALSE(Visible("Win"));
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(Plies(), 0u);
    EXPECT_EQ(TextOf("InputInfoText"), "(White) White Turn.");
    ExpectSceneMatchesBoard();

    Move("f1", "f7");
    EXPECT_TRUE(Controller().IsOver());
    EXPECT_TRUE(Visible("Win"));
    EXPECT_EQ(TextOf("WinText"), "Draw by stalemate.");
}

TEST_F(UndoScene, AfterTheComputerMatesThePersonTakesBackAndTheComputerPlaysOn) {
    // Ra3 leaves the back rank open to Re1 mate; h3 gives the king room.
    MatchSetup setup = Practice("4r1k1/5ppp/8/8/8/8/R4PPP/6K1 w - - 0 1", "Human", "Bot");
    setup.blackDepth = 2;  // sees the mate
    LoadWithUndo("Practices", "pvsb", setup);
    Move("a2", "a3");
    ASSERT_TRUE(RunUntil([this] { return Controller().IsOver(); }));
    EXPECT_EQ(TextOf("WinText"), "Black Black wins.");
    backend->RunFrames(2);
    EXPECT_TRUE(Visible("backButton"));

    PressUndo();
    EXPECT_FALSE(Controller().IsOver());
    EXPECT_FALSE(Visible("Win"));
    EXPECT_EQ(Plies(), 0u);
    ExpectSceneMatchesBoard();

    Move("h2", "h3");
    ASSERT_TRUE(RunUntilPersonOnTurn());
    EXPECT_EQ(Plies(), 2u) << "the match loop runs again: the computer answered";
    EXPECT_FALSE(Controller().IsOver());
    ExpectSceneMatchesBoard();
}

// Keeps every worker of the runtime's pool busy until released, so a search asked for meanwhile
// cannot even begin: the test sees the computer's turn for as long as it likes.
class PoolHold {
  public:
    explicit PoolHold(Platform::ThreadPool& pool, int workers) {
        for (int w = 0; w < workers; ++w)
            pool.Submit([this] {
                std::unique_lock lock(mutex);
                ++holding;
                changed.notify_all();
                changed.wait(lock, [this] { return released; });
                --holding;
                changed.notify_all();
            });
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding == workers; });
    }
    // Lets the workers go and waits until they have left the hold, which lives on the stack.
    ~PoolHold() {
        Release();
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return holding == 0; });
    }
    void Release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

  private:
    std::mutex mutex;
    std::condition_variable changed;
    int holding = 0;
    bool released = false;
};

TEST_F(UndoScene, NothingIsTakenBackWhileTheComputerSearches) {
    // A two-person undo left stored from an earlier game: only the search guard stands between a
    // press and the board the search uses.
    LoadWithUndo("PvsP", "pvsp", Sides("Human", "Bot", 1, 6));
    {
        // Held before the move, so the search cannot have ended before the presses.
        PoolHold hold(backend->GetRuntime().Pool(), 2);
        Move("e2", "e4");
        ASSERT_TRUE(Controller().ComputerMoveInProgress());
        EXPECT_FALSE(Visible("backButton"));

        UndoSupport::AskToTakeBackWithoutTheButton(Undo(), Ads());
        backend->RunFrames(2);
        EXPECT_EQ(Plies(), 1u);
        EXPECT_EQ(Undo().takeBacksDone, 0);
        EXPECT_TRUE(Controller().ComputerMoveInProgress());
        hold.Release();
    }
    ASSERT_TRUE(RunUntilPersonOnTurn());
    EXPECT_EQ(Plies(), 2u) << "the search's move is played";
    EXPECT_EQ(Undo().takeBacksDone, 0);
    ExpectSceneMatchesBoard();
    EXPECT_TRUE(Visible("backButton"));
}

}  // namespace
}  // namespace UndoTest

namespace UndoTest {
namespace {

TEST_F(UndoScene, AGameBetweenComputersHasNoUndoWhateverAnEarlierGameStored) {
    for (const char* mode : {"pvsp", "pvsb"}) {
        SCOPED_TRACE(mode);
        // A mate in one for White's computer: the game ends after its first move.
        LoadWithUndo("Practices", mode, Practice("k7/8/1K6/8/8/8/7Q/8 w - - 0 1", "Bot", "Bot"));
        ASSERT_TRUE(RunUntil([this] { return Controller().IsOver(); }));
        const std::size_t plies = Plies();
        ASSERT_GE(plies, 1u);
        for (int press = 0; press < 3; ++press) {
            Undo().Press();
            Undo().TakeOneBack();  // as a watched advert would
            RunUntil([] { return false; }, 10);
        }
        EXPECT_EQ(Plies(), plies);
        EXPECT_TRUE(Controller().IsOver());
        EXPECT_EQ(Undo().takeBacksDone, 0);
    }
}

}  // namespace
}  // namespace UndoTest
