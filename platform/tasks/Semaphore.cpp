/*
 * Counts free permits and queues coroutines when there are none. Enqueue makes a coroutine wait
 * only at count 0, and Release hands its permit to the longest waiting one instead of raising the
 * count. The woken coroutine continues when the main thread queue is drained, not inside Release.
 */
#include "platform/tasks/Semaphore.h"

#include <algorithm>

#include "platform/tasks/Background.h"

namespace Platform {

Semaphore::Semaphore(int initialCount, int maxCount_) : count(initialCount), maxCount(maxCount_) {
    if (maxCount_ <= 0 || initialCount < 0 || initialCount > maxCount_)
        throw std::out_of_range("Semaphore counts: need 0 <= initial <= max and max > 0");
}

int Semaphore::CurrentCount() const {
    const std::lock_guard lock(mutex);
    return count;
}

bool Semaphore::TryWait() {
    const std::lock_guard lock(mutex);
    if (count == 0)
        return false;
    --count;
    return true;
}

int Semaphore::Release() {
    std::shared_ptr<Waiter> woken;
    int before = 0;
    {
        const std::lock_guard lock(mutex);
        before = count;
        // Checked before anything changes, so a refused release leaves the semaphore as it was.
        if (count + 1 > maxCount)
            throw SemaphoreFullError();
        if (!waiters.empty()) {
            woken = std::move(waiters.front());
            waiters.pop_front();
            woken->granted = true;
        } else {
            ++count;
        }
    }
    // Posted after unlocking, so the queue's mutex is not taken while this one is held.
    if (woken) {
        if (auto queue = woken->queue.lock())
            queue->Post(woken);
    }
    return before;
}

bool Semaphore::Enqueue(WaitAwaiter& awaiter, std::coroutine_handle<> coroutine,
                        Detail::TaskPromiseBase* promise) {
    const std::lock_guard lock(mutex);
    if (count > 0) {
        --count;
        return false;  // taken at once, no suspension
    }
    auto waiter = std::make_shared<Waiter>();
    waiter->coroutine = coroutine;
    waiter->awaiting = promise;
    // Remembered now because Release may run on another thread and must post to the waiter's own
    // queue.
    waiter->queue = Detail::CurrentQueue();
    waiters.push_back(waiter);
    awaiter.waiter = std::move(waiter);
    return true;
}

void Semaphore::Forget(const std::shared_ptr<Waiter>& waiter) {
    const std::lock_guard lock(mutex);
    const auto it = std::find(waiters.begin(), waiters.end(), waiter);
    // Release may have removed the waiter already, in which case nothing is left to erase.
    if (it != waiters.end())
        waiters.erase(it);
}

Semaphore::WaitAwaiter::~WaitAwaiter() {
    if (!waiter)
        return;
    // The waiting frame goes away: leave the queue, and never resume it if already let go.
    waiter->abandoned = true;
    semaphore->Forget(waiter);
}

}  // namespace Platform
