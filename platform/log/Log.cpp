#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace Platform {

namespace {
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = false;
    std::vector<Log::Capture*> captures;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Write(std::string_view line) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
    if (s.echo)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    for (Capture* c : s.captures)
        c->lines.emplace_back(line);
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    if (s.file.is_open())
        s.file.close();
    if (!path.empty())
        s.file.open(path, std::ios::app);
}

void Log::SetEchoToStderr(bool on) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.echo = on;
}

Log::Capture::Capture() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

Log::Capture::~Capture() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

std::vector<std::string> Log::Capture::Lines() const {
    const std::lock_guard lock(State().mutex);
    return lines;
}

bool Log::Capture::Contains(std::string_view line) const {
    return Count(line) > 0;
}

std::size_t Log::Capture::Count(std::string_view line) const {
    const std::lock_guard lock(State().mutex);
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

void Log::Capture::Clear() {
    const std::lock_guard lock(State().mutex);
    lines.clear();
}

}  // namespace Platform
