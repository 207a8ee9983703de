#pragma once
// Task<T>: the coroutine type of the match loops. A task starts running when it is called, up to
// its first suspension; `co_await task` gives its value or rethrows its exception. Tasks suspend
// on background work and semaphores and are resumed on the main thread by the runtime.
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/Object.h"

namespace Platform {

namespace Detail {

// What every task frame knows about the chain of tasks awaiting it: the one that awaits it, and
// (for a task kept by a component) the owner whose destruction ends the whole chain.
struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    TaskPromiseBase* parent = nullptr;
    HandlePtr owner;
    std::exception_ptr error;
    bool errorObserved = false;

    // False once the component owning this chain is gone: the chain must not be resumed.
    bool OwnerAlive() const {
        for (const TaskPromiseBase* p = this; p != nullptr; p = p->parent)
            if (p->owner && p->owner->target == nullptr)
                return false;
        return true;
    }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) const noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

void ReportUnobservedTaskError(const std::exception_ptr& error);

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
};

}  // namespace Detail

template <class T = void>
class [[nodiscard]] Task {
  public:
    struct promise_type : Detail::TaskPromise<T> {
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        Detail::FinalAwaiter final_suspend() noexcept { return {}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle(h) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool IsCompleted() const { return handle && handle.done(); }
    bool IsFaulted() const { return IsCompleted() && handle.promise().error != nullptr; }

    // Ties the task to an owner: once the owner is destroyed the task is never resumed.
    void SetOwner(HandlePtr owner) {
        if (handle)
            handle.promise().owner = std::move(owner);
    }

    auto operator co_await() const& noexcept { return Awaiter{handle}; }

    // The result of a completed task (rethrows its exception). For tests and polling callers.
    decltype(auto) Result() const {
        handle.promise().errorObserved = true;
        if (handle.promise().error)
            std::rethrow_exception(handle.promise().error);
        if constexpr (!std::is_void_v<T>)
            return *handle.promise().value;
    }

  private:
    struct Awaiter {
        Handle task;
        bool await_ready() const noexcept { return !task || task.done(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) const noexcept {
            task.promise().continuation = awaiting;
            if constexpr (std::is_base_of_v<Detail::TaskPromiseBase, P>)
                task.promise().parent = &awaiting.promise();
        }
        T await_resume() const {
            auto& promise = task.promise();
            promise.errorObserved = true;
            promise.parent = nullptr;
            if (promise.error)
                std::rethrow_exception(promise.error);
            if constexpr (!std::is_void_v<T>)
                return std::move(*promise.value);
        }
    };

    void Destroy() {
        if (!handle)
            return;
        auto& promise = handle.promise();
        if (handle.done() && promise.error && !promise.errorObserved)
            Detail::ReportUnobservedTaskError(promise.error);
        handle.destroy();
        handle = nullptr;
    }

    Handle handle;
};

}  // namespace Platform
