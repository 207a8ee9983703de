#pragma once
// Continuations waiting to run on the main thread: finished background work, released semaphore
// waits and posted calls. Any thread may post; the runtime drains the queue once per frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {

namespace Detail {
struct TaskPromiseBase;
}

// A suspended task that is resumed once its wait is over, unless its awaiter was destroyed in
// the meantime (abandoned) or the component owning the task chain is gone.
struct ResumeToken {
    std::coroutine_handle<> coroutine;
    Detail::TaskPromiseBase* awaiting =
        nullptr;             // the task promise of `coroutine`, if it is a task
    bool abandoned = false;  // main thread only
    // The first frame whose continuation pass may resume it (0: the next pass, whichever frame).
    std::int64_t notBeforeFrame = 0;
    virtual ~ResumeToken() = default;
};

class MainThreadQueue {
  public:
    MainThreadQueue();
    void Post(std::shared_ptr<ResumeToken> token);
    void Post(std::function<void()> call);
    // Runs what was posted before this call; anything posted while it runs waits for the next one,
    // and so does a token that is not due before a later frame than `frame`.
    void Drain(std::int64_t frame);
    std::size_t Pending() const;

  private:
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<ResumeToken>> tokens, runningTokens;
    std::vector<std::function<void()>> calls, runningCalls;
};

}  // namespace Platform
