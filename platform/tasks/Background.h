#pragma once
// RunInBackground(fn): runs `fn` on the runtime's thread pool and gives a task that completes on
// the main thread, in the continuation pass of the first frame after `fn` has finished and after
// the frame that started it, never inside the call (even when `fn` was quicker than the caller).
// An exception thrown by `fn` travels to whoever awaits the task.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/ThreadPool.h"

namespace Platform {

namespace Detail {

ThreadPool& CurrentPool();
std::shared_ptr<MainThreadQueue> CurrentQueue();
std::int64_t CurrentFrame();

template <class T>
struct BackgroundState : ResumeToken {
    std::mutex mutex;
    bool done = false;
    bool awaited = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    std::weak_ptr<MainThreadQueue> queue;
};

template <class T>
struct BackgroundAwaiter {
    std::shared_ptr<BackgroundState<T>> state;

    BackgroundAwaiter(std::shared_ptr<BackgroundState<T>> s) : state(std::move(s)) {}  // NOLINT
    BackgroundAwaiter(BackgroundAwaiter&&) noexcept = default;
    ~BackgroundAwaiter() {
        // The awaiting frame is being destroyed: a late completion must not resume it.
        if (state)
            state->abandoned = true;
    }

    bool await_ready() const noexcept { return false; }
    // Always suspends, also when the work has finished already: the awaiting side goes on in the
    // continuation pass of a later frame than the one it started waiting in, so its timing never
    // depends on whether the worker or the main thread got there first.
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        std::shared_ptr<MainThreadQueue> queue;
        {
            const std::lock_guard lock(state->mutex);
            state->coroutine = awaiting;
            if constexpr (std::is_base_of_v<TaskPromiseBase, P>)
                state->awaiting = &awaiting.promise();
            state->notBeforeFrame = CurrentFrame() + 1;
            state->awaited = true;
            if (state->done)
                queue = state->queue.lock();
        }
        if (queue)
            queue->Post(state);
    }
    T await_resume() {
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }
};

template <class T, class F>
std::shared_ptr<BackgroundState<T>> Submit(F fn) {
    auto state = std::make_shared<BackgroundState<T>>();
    state->queue = CurrentQueue();
    auto job = std::make_shared<F>(std::move(fn));
    CurrentPool().Submit([state, job] {
        try {
            if constexpr (std::is_void_v<T>) {
                (*job)();
            } else {
                state->value.emplace((*job)());
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        std::shared_ptr<MainThreadQueue> queue;
        {
            const std::lock_guard lock(state->mutex);
            state->done = true;
            if (state->awaited)
                queue = state->queue.lock();
        }
        if (queue)
            queue->Post(state);
    });
    return state;
}

template <class T>
Task<T> AwaitBackground(std::shared_ptr<BackgroundState<T>> state) {
    if constexpr (std::is_void_v<T>) {
        co_await BackgroundAwaiter<T>{std::move(state)};
    } else {
        co_return co_await BackgroundAwaiter<T>{std::move(state)};
    }
}

}  // namespace Detail

template <class F>
auto RunInBackground(F fn) -> Task<std::invoke_result_t<F&>> {
    using T = std::invoke_result_t<F&>;
    return Detail::AwaitBackground<T>(Detail::Submit<T>(std::move(fn)));
}

}  // namespace Platform
