#pragma once
// The system clipboard, where the backend has one (the window backend sets it up; headless there
// is none and nothing is copied).
#include <functional>
#include <string>

namespace Platform {

struct Clipboard {
    // Copies the text; false when there is no clipboard or it refused.
    static bool SetText(const std::string& text);
    // The backend's way to copy; an empty function means there is no clipboard.
    static void SetBackend(std::function<bool(const std::string&)> copy);
};

}  // namespace Platform
