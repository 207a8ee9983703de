/*
 * Sends each log line to up to three places: the open file, the echo (a sink or stderr) and every
 * live Capture. Write, Warning and Error differ only in the kind they pass to WriteLine. One mutex
 * guards the shared state and the captured lines, so lines from several threads never interleave.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

namespace Platform {

namespace {
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    Log::Echo echo = Log::Echo::None;
    std::function<void(Log::Kind, std::string_view)> sink;
    std::vector<Log::Capture*> captures;
};
LogState& State() {
    // Built on first use, so logging already works while other static objects are being
    // initialised.
    static LogState state;
    return state;
}
}  // namespace

void Log::WriteLine(std::string_view line, Kind kind) {
    const bool important = kind != Kind::Line;
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        s.file << line << '\n';
        // Flushed per line, so the last lines are already handed to the system if the program
        // crashes.
        s.file.flush();
    }
    if (s.echo == Log::Echo::All || (important && s.echo == Log::Echo::WarningsAndErrors)) {
        // The sink runs with the mutex held, so it must not call back into Log: the mutex isn't
        // recursive.
        if (s.sink)
            s.sink(kind, line);
        else
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    // Captures get every line whatever the echo setting, without its kind.
    for (Log::Capture* c : s.captures)
        c->lines.emplace_back(line);
}

void Log::Write(std::string_view line) {
    WriteLine(line, Kind::Line);
}
void Log::Warning(std::string_view line) {
    WriteLine(line, Kind::Warning);
}
void Log::Error(std::string_view line) {
    WriteLine(line, Kind::Error);
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    if (s.file.is_open())
        s.file.close();
    // Clears error flags left by an earlier file. An empty path then just leaves file logging off
    // and counts as success.
    s.file.clear();
    if (path.empty())
        return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetEchoSink(std::function<void(Kind, std::string_view)> sink) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::SetStderrEcho(Echo echo) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.echo = echo;
}

Log::Capture::Capture() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    // Registered by address, so the destructor has to take it out before the memory goes.
    s.captures.push_back(this);
}

Log::Capture::~Capture() {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

std::vector<std::string> Log::Capture::Lines() const {
    const std::lock_guard lock(State().mutex);
    // The copy is made before the lock is released.
    return lines;
}

bool Log::Capture::Contains(std::string_view line) const {
    return Count(line) > 0;
}

std::size_t Log::Capture::Count(std::string_view line) const {
    const std::lock_guard lock(State().mutex);
    // Counts whole-line matches: "load" doesn't match "load done".
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

void Log::Capture::Clear() {
    const std::lock_guard lock(State().mutex);
    lines.clear();
}

}  // namespace Platform
