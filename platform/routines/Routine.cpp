/*
 * Gives routines their failure handling, ownership transfer and waits. A wait only writes a wake
 * time and a wake frame into the promise; RoutineScheduler::ResumeDue compares both with the
 * clock.
 */
#include "platform/routines/Routine.h"

#include <stdexcept>
#include <string>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the frame loop goes on, as with any scene script error.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far has no other owner, so it is destroyed first.
        if (handle)
            handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    const Clock& clock = Runtime::Current().GetClock();
    h.promise().wakeTime = clock.GameTime() + static_cast<double>(seconds);
    // Both limits must pass: at time 10, frame 100, a 3 s wait gives 13 and 101, and a 0 s wait
    // still skips to frame 101.
    h.promise().wakeFrame = clock.FrameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    const Clock& clock = Runtime::Current().GetClock();
    h.promise().wakeTime = clock.GameTime();
    h.promise().wakeFrame = clock.FrameCount() + 1;
}

}  // namespace Platform
