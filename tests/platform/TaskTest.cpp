#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Background.h"
#include "platform/tasks/Semaphore.h"
#include "platform/tasks/Stopwatch.h"

using namespace Platform;

namespace {

class TaskTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    const std::thread::id mainThread = std::this_thread::get_id();

    // Frames until `done` holds; between frames the workers get a moment, since headless frames
    // take microseconds. The bound only keeps a broken test from running forever.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000; ++i) {
            if (done())
                return true;
            backend.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    bool RunUntilDone(const Task<>& t) {
        return RunUntil([&] { return t.IsCompleted(); });
    }
};

// The shape of a match loop: ask a worker, continue on the main thread.
class Loop : public Component {
  public:
    std::vector<std::thread::id> workerThreads, continuationThreads;
    int passes = 0;
    Semaphore semaphore{0, 1};

    Task<int> Search(int value) {
        co_return co_await RunInBackground([this, value] {
            workerThreads.push_back(std::this_thread::get_id());
            return value * 2;
        });
    }
    Task<> Run(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            const int result = co_await Search(i);
            continuationThreads.push_back(std::this_thread::get_id());
            EXPECT_EQ(result, i * 2);
            ++passes;
        }
    }
    Task<> WaitForHuman() {
        for (;;) {
            co_await semaphore.WaitAsync();
            ++passes;
        }
    }
};

TEST_F(TaskTest, ContinuationsRunOnTheMainThreadInALaterFrame) {
    auto& loop = GameObject::Create("GameController").AddComponent<Loop>();
    Task<> run = loop.Run(3);
    EXPECT_FALSE(run.IsCompleted()) << "awaiting background work never completes inside the call";
    ASSERT_TRUE(RunUntilDone(run));
    EXPECT_EQ(loop.passes, 3);
    for (const auto id : loop.continuationThreads)
        EXPECT_EQ(id, mainThread);
    for (const auto id : loop.workerThreads)
        EXPECT_NE(id, mainThread);
}

// Starts background work in a frame's Update and lets it finish before that frame's
// continuation pass.
class FastSearch : public Component {
  public:
    std::int64_t awaitedInFrame = -1, resumedInFrame = -1;
    int value = 0;
    void Update() override {
        if (awaitedInFrame >= 0)
            return;
        awaitedInFrame = Time::FrameCount();
        StartTask(Search());
        while (Runtime::Current().Pool().Busy() != 0)
            std::this_thread::yield();
    }
    Task<> Search() {
        value = co_await RunInBackground([] { return 5; });
        resumedInFrame = Time::FrameCount();
    }
};

// Whether the worker finished before or after the await began must not change when the awaiting
// side goes on: never inside the call, never in the frame it started waiting in.
TEST_F(TaskTest, FinishedWorkStillResumesInALaterFramesContinuationPass) {
    std::atomic<bool> finished{false};
    int value = 0;
    bool resumed = false;
    // The coroutine reads its captures through the lambda object, which must outlive it.
    const auto body = [&]() -> Task<> {
        value = co_await RunInBackground([&] {
            finished = true;
            return 21;
        });
        resumed = true;
    };
    Task<> direct = body();
    EXPECT_FALSE(resumed) << "finished work does not resume inside the call";
    while (!finished || backend.GetRuntime().Pool().Busy() != 0)
        std::this_thread::yield();
    EXPECT_FALSE(resumed);
    backend.RunFrame();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(value, 21);

    auto& search = GameObject::Create("GameController").AddComponent<FastSearch>();
    backend.RunFrame();  // Update starts the work, which ends before this frame's continuations
    ASSERT_GE(search.awaitedInFrame, 0);
    EXPECT_EQ(search.resumedInFrame, -1);
    backend.RunFrame();
    EXPECT_EQ(search.resumedInFrame, search.awaitedInFrame + 1);
    EXPECT_EQ(search.value, 5);
}

TEST_F(TaskTest, ExceptionsTravelToTheAwaiter) {
    std::string caught;
    auto failing = [&]() -> Task<> {
        try {
            co_await RunInBackground([]() -> int { throw std::runtime_error("search failed"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<> t = failing();
    ASSERT_TRUE(RunUntilDone(t));
    EXPECT_EQ(caught, "search failed");

    Task<int> direct = RunInBackground([]() -> int { throw std::logic_error("bad"); });
    ASSERT_TRUE(RunUntil([&] { return direct.IsCompleted(); }));
    EXPECT_THROW(direct.Result(), std::logic_error);
}

TEST_F(TaskTest, UnobservedFailureOfAKeptTaskIsLogged) {
    Log::Capture log;
    auto& owner = GameObject::Create("o").AddComponent<Loop>();
    owner.StartTask([]() -> Task<> {
        co_await RunInBackground([] {});
        throw std::runtime_error("loop broke");
    }());
    ASSERT_TRUE(RunUntil([&] { return backend.GetRuntime().Pool().Busy() == 0; }));
    backend.RunFrames(2);
    Destroy(owner.GetGameObject());
    backend.RunFrame();
    EXPECT_TRUE(log.Contains("Task failed: loop broke"));
}

TEST_F(TaskTest, SemaphoreCountRules) {
    Semaphore s(0, 1);
    EXPECT_EQ(s.CurrentCount(), 0);
    EXPECT_FALSE(s.TryWait());
    EXPECT_EQ(s.Release(), 0);
    EXPECT_EQ(s.CurrentCount(), 1);
    EXPECT_THROW(s.Release(), SemaphoreFullError) << "past the maximum";
    EXPECT_EQ(s.CurrentCount(), 1);
    EXPECT_TRUE(s.TryWait());
    EXPECT_EQ(s.CurrentCount(), 0);
    EXPECT_THROW(Semaphore(2, 1), std::out_of_range);
}

TEST_F(TaskTest, SemaphoreWaitBlocksNoThreadAndReleaseLetsOneWaiterGo) {
    auto& loop = GameObject::Create("GameController").AddComponent<Loop>();
    loop.StartTask(loop.WaitForHuman());
    backend.RunFrames(5);
    EXPECT_EQ(loop.passes, 0);
    EXPECT_EQ(backend.GetRuntime().Pool().Busy(), 0u) << "no worker is held by the wait";
    loop.semaphore.Release();
    EXPECT_EQ(loop.semaphore.CurrentCount(), 0) << "handed straight to the waiter";
    EXPECT_EQ(loop.passes, 0) << "the waiter goes on in the frame, not inside Release";
    backend.RunFrame();
    EXPECT_EQ(loop.passes, 1);
    loop.semaphore.Release();
    loop.semaphore.Release();  // nobody waits for this one yet: the count keeps it
    EXPECT_EQ(loop.semaphore.CurrentCount(), 1);
    backend.RunFrame();
    EXPECT_EQ(loop.passes, 3) << "the kept count is taken at once by the next wait";
    EXPECT_EQ(loop.semaphore.CurrentCount(), 0);
}

TEST_F(TaskTest, ReleaseFromAnotherThreadResumesOnTheMainThread) {
    Semaphore s(0, 1);
    std::thread::id resumedOn;
    auto waiter = [&]() -> Task<> {
        co_await s.WaitAsync();
        resumedOn = std::this_thread::get_id();
    };
    Task<> t = waiter();
    std::thread releaser([&] { s.Release(); });
    releaser.join();
    ASSERT_TRUE(RunUntilDone(t));
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(TaskTest, TaskOfADestroyedOwnerNeverResumes) {
    std::atomic<bool> go{false};
    int resumed = 0;
    auto& owner = GameObject::Create("GameController").AddComponent<Loop>();
    owner.StartTask([](std::atomic<bool>& gate, int& count) -> Task<> {
        co_await RunInBackground([&gate] {
            while (!gate)
                std::this_thread::yield();
        });
        ++count;
    }(go, resumed));
    owner.StartTask(owner.WaitForHuman());
    Semaphore& semaphore = owner.semaphore;
    semaphore.Release();  // handed to the waiting loop, due next frame
    Destroy(owner.GetGameObject());
    backend.RunFrame();  // destroyed at the end of this frame
    go = true;           // the background work ends after its owner
    ASSERT_TRUE(RunUntil([&] { return backend.GetRuntime().Pool().Busy() == 0; }));
    backend.RunFrames(3);
    EXPECT_EQ(resumed, 0);
    // The frames were freed with the owner (AddressSanitizer would report a leak otherwise).
}

TEST_F(TaskTest, ShutdownAfterTheStopFlagJoinsTheRunningWork) {
    std::atomic<bool> started{false}, stop{false}, finished{false};
    Task<> t = RunInBackground([&] {
        started = true;
        while (!stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        finished = true;
    });
    ASSERT_TRUE(RunUntil([&] { return started.load(); }));
    stop = true;  // the owner tells the search to stop, as the game does on quit
    backend.GetRuntime().Shutdown();
    EXPECT_TRUE(finished) << "the worker was joined, not left running";
    EXPECT_EQ(backend.GetRuntime().Pool().Busy(), 0u);
}

}  // namespace
