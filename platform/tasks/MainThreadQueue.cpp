/*
 * Collects work from any thread under a mutex and runs it in Drain, tokens first and then calls.
 * Swapping the lists keeps the lock short and lets running work post again without deadlock.
 */
#include "platform/tasks/MainThreadQueue.h"

#include "platform/tasks/Task.h"

namespace Platform {

MainThreadQueue::MainThreadQueue() {
    tokens.reserve(16);
    runningTokens.reserve(16);
    calls.reserve(16);
    runningCalls.reserve(16);
}

void MainThreadQueue::Post(std::shared_ptr<ResumeToken> token) {
    const std::lock_guard lock(mutex);
    tokens.push_back(std::move(token));
}

void MainThreadQueue::Post(std::function<void()> call) {
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

std::size_t MainThreadQueue::Pending() const {
    const std::lock_guard lock(mutex);
    return tokens.size() + calls.size();
}

void MainThreadQueue::Drain(std::int64_t frame) {
    {
        const std::lock_guard lock(mutex);
        runningTokens.swap(tokens);
        runningCalls.swap(calls);
    }
    for (auto& token : runningTokens) {
        if (token->abandoned || !token->coroutine)
            continue;
        // A token due in frame 8 goes back to the waiting list when frame 7 is drained.
        if (token->notBeforeFrame > frame) {
            const std::lock_guard lock(mutex);
            tokens.push_back(std::move(token));
            continue;
        }
        if (token->awaiting != nullptr && !token->awaiting->OwnerAlive())
            continue;
        const auto coroutine = token->coroutine;
        // Cleared before resuming, so the same token posted again would be skipped by the check
        // above.
        token->coroutine = nullptr;
        coroutine.resume();
    }
    runningTokens.clear();
    for (auto& call : runningCalls)
        call();
    runningCalls.clear();
}

}  // namespace Platform
