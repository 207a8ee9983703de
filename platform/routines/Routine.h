#pragma once
// Timed routines: C++20 coroutines on the main thread that wait game time or frames.
//
//   Routine Blink() { co_await WaitForSeconds{3.0f}; panel->SetActive(false); }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait when started, then resumes in the frame's routine
// pass once its wait is over. It stops when stopped by handle or when its component goes.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace Platform {

class Routine {
  public:
    struct promise_type {
        double wakeTime = 0.0;       // game time at which the routine may go on
        std::int64_t wakeFrame = 0;  // and the frame from which it may go on
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }

  private:
    Handle handle;
};

// Waits at least `seconds` of (scaled) game time; resumes in the first frame at or past that time.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Identifies a started routine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Platform
