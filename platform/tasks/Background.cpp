/*
 * Connects the background task templates to the current runtime, looking up its pool, queue and
 * frame count afresh on each call.
 */
#include "platform/tasks/Background.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace Platform::Detail {

ThreadPool& CurrentPool() {
    return Runtime::Current().Pool();
}
std::shared_ptr<MainThreadQueue> CurrentQueue() {
    return Runtime::Current().QueuePtr();
}
std::int64_t CurrentFrame() {
    return Runtime::Current().GetClock().FrameCount();
}

// Rethrows the error so that the catch clauses can read its message. The pointer must not be null.
void ReportUnobservedTaskError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Task failed: ") + e.what());
    } catch (...) {
        Log::Error("Task failed with an unknown error");
    }
}

}  // namespace Platform::Detail
