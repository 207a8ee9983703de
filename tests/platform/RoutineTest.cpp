/*
 * Checks waits, repeated calls and the seeded random numbers that game code relies on. Routines
 * are coroutines started on a component: each runs at once to its first wait and is then resumed
 * by the frames the backend runs. Waits are counted in game time, so the time scale stretches or
 * shortens them. A routine ends when it is stopped by its handle or when its object is destroyed
 * or switched off.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

using namespace Platform;

namespace {

class Timer : public Component {
  public:
    int fired = 0;
    double firedAt = -1;
    RoutineHandle handle;
    Routine WaitThree() {
        co_await WaitForSeconds{3.0f};
        ++fired;
        firedAt = Time::GameTime();
    }
    // The routine keeps the reference across its waits, so the caller's counter must outlive it.
    // It has no end of its own and runs until stopped.
    Routine CountFrames(int& frames) {
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    }
    // Stops the pending wait before starting a new one, so at most one is under way through this
    // handle. On the first call the handle is still empty and there is nothing to stop.
    void Restart() {
        StopRoutine(handle);
        handle = StartRoutine(WaitThree());
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    Timer& timer = GameObject::Create("t").AddComponent<Timer>();
};

TEST_F(RoutineTest, WaitsThreeSecondsOfGameTime) {
    timer.Restart();
    backend.RunFor(2.9);
    EXPECT_EQ(timer.fired, 0);
    backend.RunFor(0.2);
    EXPECT_EQ(timer.fired, 1);
    // The wait ends in the first frame at or after 3 s, so it may be late by up to one frame.
    EXPECT_NEAR(timer.firedAt, 3.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(RoutineTest, GameTimeScaleShortensTheRealWait) {
    Time::SetTimeScale(10.0f);
    timer.Restart();
    backend.RunFrames(17);  // 17 frames of 1/60 s real time = 2.83 s of game time
    EXPECT_EQ(timer.fired, 0);
    // 19 frames make about 3.17 s of game time, past the wait, though barely a third of a second
    // of real time.
    backend.RunFrames(2);
    EXPECT_EQ(timer.fired, 1);
}

TEST_F(RoutineTest, RestartCancelsThePendingWait) {
    timer.Restart();
    backend.RunFor(2.0);
    timer.Restart();  // the last call counts: 3 s from now
    backend.RunFor(2.0);
    // 4 s in, the first wait would have fired at 3 s; the second is due at 5 s.
    EXPECT_EQ(timer.fired, 0);
    backend.RunFor(1.1);
    EXPECT_EQ(timer.fired, 1);
    backend.RunFor(5.0);
    EXPECT_EQ(timer.fired, 1);
}

TEST_F(RoutineTest, StoppedByHandleOrWithItsObject) {
    timer.Restart();
    timer.StopRoutine(timer.handle);
    backend.RunFor(4.0);
    EXPECT_EQ(timer.fired, 0);

    int frames = 0;
    timer.StartRoutine(timer.CountFrames(frames));
    EXPECT_EQ(frames, 1) << "runs at once up to its first wait";
    backend.RunFrames(3);
    EXPECT_EQ(frames, 4);
    Destroy(timer.GetGameObject());
    backend.RunFrames(3);
    EXPECT_EQ(frames, 5) << "it still runs in the frame whose end destroys it";
    // The runtime must also drop the ended routine, not merely cease to resume it.
    EXPECT_EQ(backend.GetRuntime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutines) {
    int frames = 0;
    timer.StartRoutine(timer.CountFrames(frames));
    timer.GetGameObject().SetActive(false);
    backend.RunFrames(2);
    // Switching the object on again does not revive the routine: the count stays at the 1 from its
    // start.
    timer.GetGameObject().SetActive(true);
    backend.RunFrames(2);
    EXPECT_EQ(frames, 1);
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsPeriod) {
    std::vector<double> times;
    // The first call comes after 0.5 s and the rest 1 s apart, so 2.6 s hold those at 0.5, 1.5 and
    // 2.5. The tolerance of 0.02 is a little over one frame, and lateness must not add up from
    // call to call.
    timer.InvokeRepeating([&] { times.push_back(Time::GameTime()); }, 0.5f, 1.0f);
    backend.RunFor(2.6);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.5, 0.02);
    EXPECT_NEAR(times[2], 2.5, 0.02);
    timer.CancelInvoke();
    backend.RunFor(2.0);
    EXPECT_EQ(times.size(), 3u);
}

TEST_F(RoutineTest, RandomIsSeedableAndInRange) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(0, 5));
    // The same seed must give the same 50 numbers again.
    Random::InitState(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random::Range(0, 5), first[static_cast<std::size_t>(i)]);
    // For whole numbers the upper bound is left out: Range(0, 5) gives 0 to 4. With equal bounds
    // it returns that bound.
    for (const int v : first)
        EXPECT_TRUE(v >= 0 && v < 5);
    EXPECT_EQ(Random::Range(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        const float f = Random::Range(10.0f, 11.0f);
        // For floats the upper bound itself is allowed.
        EXPECT_TRUE(f >= 10.0f && f <= 11.0f);
    }
    EXPECT_EQ(Random::Range(10.0f, 10.0f), 10.0f);
}

}  // namespace
