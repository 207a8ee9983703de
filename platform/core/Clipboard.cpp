/*
 * Keeps one process-wide copy function behind a mutex, which SetBackend replaces and SetText
 * calls.
 */
#include "platform/core/Clipboard.h"

#include <mutex>

namespace Platform {

namespace {

std::mutex& BackendMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<bool(const std::string&)>& Backend() {
    static std::function<bool(const std::string&)> copy;
    return copy;
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    std::function<bool(const std::string&)> copy;
    {
        std::lock_guard lock(BackendMutex());
        // Copied out so that the call runs without the lock; a backend that calls SetBackend would
        // otherwise deadlock.
        copy = Backend();
    }
    return copy ? copy(text) : false;
}

void Clipboard::SetBackend(std::function<bool(const std::string&)> copy) {
    std::lock_guard lock(BackendMutex());
    Backend() = std::move(copy);
}

}  // namespace Platform
