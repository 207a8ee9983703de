/*
 * Keeps process-wide state: a quit flag, a background flag and the data folder override. The flags
 * are atomics, so any thread may set or read them without a lock, while the override string needs
 * dirMutex. DataDir works the folder out again on each call, so a later SetDataDir or environment
 * change takes effect on the next call.
 */
#include "platform/core/Application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace Platform {

namespace {
std::atomic<bool> quitRequested{false};
std::atomic<bool> inBackground{false};
std::mutex dirMutex;
std::string dataDirOverride;

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset, so the search moves on to the next
    // candidate.
    if (const char* env = std::getenv("KESTRIX_DATA_DIR"); env != nullptr && *env != '\0')
        return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return (std::filesystem::path(xdg) / "kestrix").string();
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return (std::filesystem::path(home) / ".local" / "share" / "kestrix").string();
    return (std::filesystem::temp_directory_path() / "kestrix").string();
}
}  // namespace

void Application::Quit() {
    quitRequested = true;
}
bool Application::QuitRequested() {
    return quitRequested;
}
void Application::ResetQuit() {
    quitRequested = false;
}

void Application::SetInBackground(bool value) {
    inBackground = value;
}
bool Application::InBackground() {
    return inBackground;
}

void Application::ParseCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A trailing `--data-dir` without a value is ignored. Otherwise ++i consumes the value, so
        // it isn't parsed as an option itself.
        if (arg == "--data-dir" && i + 1 < argc) {
            SetDataDir(argv[++i]);
        } else if (arg.starts_with("--data-dir=")) {
            // 11 is the length of "--data-dir=". An empty value clears the override, which brings
            // the default back.
            SetDataDir(std::string(arg.substr(11)));
        }
    }
}

void Application::SetDataDir(const std::string& dir) {
    const std::lock_guard lock(dirMutex);
    dataDirOverride = dir;
}

std::string Application::DataDir() {
    std::string dir;
    {
        const std::lock_guard lock(dirMutex);
        dir = dataDirOverride.empty() ? DefaultDataDir() : dataDirOverride;
    }
    std::error_code ignored;
    // The error code overload keeps a failed creation from throwing; the path is returned either
    // way.
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

}  // namespace Platform
