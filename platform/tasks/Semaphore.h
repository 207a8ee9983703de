#pragma once
// A counting semaphore with a maximum count, whose wait is awaitable and blocks no thread.
//
//   co_await semaphore.WaitAsync();   // in a Task: continues on the main thread once released
//
// Release() hands the count straight to the oldest waiter, if any, whose task then goes on in the
// runtime's next continuation pass; releasing past the maximum throws SemaphoreFullError.
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"

namespace Platform {

class SemaphoreFullError : public std::runtime_error {
  public:
    SemaphoreFullError()
        : std::runtime_error(
              "Adding the specified count to the semaphore would cause it to exceed its maximum "
              "count.") {}
};

class Semaphore {
    struct Waiter : ResumeToken {
        std::weak_ptr<MainThreadQueue> queue;
        bool granted = false;  // under the semaphore's mutex
    };

  public:
    Semaphore(int initialCount, int maxCount);
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    int CurrentCount() const;
    int MaxCount() const { return maxCount; }
    // Adds one to the count (or lets one waiter go); returns the count before the call.
    int Release();
    // Takes one from the count if it is above 0, without waiting.
    bool TryWait();

    class WaitAwaiter {
      public:
        explicit WaitAwaiter(Semaphore& s) : semaphore(&s) {}
        WaitAwaiter(WaitAwaiter&& other) noexcept
            : semaphore(other.semaphore), waiter(std::move(other.waiter)) {}
        ~WaitAwaiter();
        bool await_ready() const noexcept { return false; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> awaiting) {
            Detail::TaskPromiseBase* promise = nullptr;
            if constexpr (std::is_base_of_v<Detail::TaskPromiseBase, P>)
                promise = &awaiting.promise();
            return semaphore->Enqueue(*this, awaiting, promise);
        }
        void await_resume() const noexcept {}

      private:
        friend class Semaphore;
        Semaphore* semaphore;
        std::shared_ptr<Waiter> waiter;
    };
    // Awaitable; the semaphore must outlive the wait.
    WaitAwaiter WaitAsync() { return WaitAwaiter(*this); }

  private:
    bool Enqueue(WaitAwaiter& awaiter, std::coroutine_handle<> coroutine,
                 Detail::TaskPromiseBase* promise);
    void Forget(const std::shared_ptr<Waiter>& waiter);

    mutable std::mutex mutex;
    int count;
    const int maxCount;
    std::deque<std::shared_ptr<Waiter>> waiters;
};

}  // namespace Platform
