// The pause before a computer move: a wait asked for is at least five seconds and is rounded up
// to 10, 15 or 20 between those steps; the match's start asks for 10, so its first wait is 15.
#include <gtest/gtest.h>

#include "TypedPositionFixture.h"

namespace TypedTest {
namespace {

struct Pause {
    float asked;
    float waited;
};

constexpr Pause kPauses[] = {{3.0f, 5.0f},   {5.0f, 5.0f},   {5.5f, 10.0f},  {7.0f, 10.0f},
                             {9.0f, 9.0f},   {10.0f, 15.0f}, {12.0f, 15.0f}, {13.0f, 13.0f},
                             {14.0f, 14.0f}, {15.0f, 15.0f}, {18.0f, 20.0f}, {20.0f, 20.0f},
                             {25.0f, 25.0f}};

TEST(PauseFor, RoundsUpBetweenTheSteps) {
    for (const Pause& p : kPauses) {
        if (p.asked < Kestrix::MatchController::kShortestPause)
            continue;  // raised before it is rounded
        EXPECT_EQ(Kestrix::MatchController::PauseFor(p.asked), p.waited) << p.asked;
    }
}

// Two people on the panel: no computer move takes the pause, so each routine can be timed alone.
TEST_F(TypedPosition, EachWaitingRoutineLastsItsRoundedPauseAndThenLetsAMoveGo) {
    backend->GetRuntime().GetClock().SetTimeScale(10.0f);
    const double frame = backend->FrameTime() * 10.0;
    StartFromPanel({0, 0, 0, 0, ""});
    ASSERT_FALSE(HasFatalFailure());
    Kestrix::MatchController& controller = Controller();
    ASSERT_TRUE(Run([&] { return controller.computerMayMove; }));
    EXPECT_GE(Now() - MatchStart(), 15.0);
    EXPECT_LE(Now() - MatchStart(), 15.0 + 2 * frame);

    for (const Pause& p : kPauses) {
        SCOPED_TRACE(p.asked);
        controller.computerMayMove = false;
        controller.nextPause = 10.0f;
        const double began = Now();
        controller.StartRoutine(controller.PauseThenLetGo(p.asked));
        EXPECT_EQ(controller.nextPause, p.asked < 5.0f ? 5.0f : 10.0f)
            << "only a short wait sets it";
        ASSERT_TRUE(Run([&] { return controller.computerMayMove; }));
        EXPECT_GE(Now() - began, p.waited);
        EXPECT_LE(Now() - began, p.waited + 2 * frame);
    }
}

}  // namespace
}  // namespace TypedTest
