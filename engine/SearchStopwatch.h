#pragma once

#include <chrono>
#include <cstdint>

namespace Assets::Project::ChessEngine {

// A monotonic stopwatch that can be reset, started and stopped; the elapsed time freezes while it
// is stopped, so a search report reads the time of the finished search and not the time of the
// read.
class SearchStopwatch {
  public:
    void Reset() {
        running = false;
        accumulated = Clock::duration::zero();
    }
    void Start() {
        if (!running) {
            startedAt = Clock::now();
            running = true;
        }
    }
    void Stop() {
        if (running) {
            accumulated += Clock::now() - startedAt;
            running = false;
        }
    }
    void Restart() {
        Reset();
        Start();
    }
    bool IsRunning() const { return running; }
    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
    }
    std::int64_t ElapsedMicroseconds() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Elapsed()).count();
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration Elapsed() const {
        return running ? accumulated + (Clock::now() - startedAt) : accumulated;
    }

    Clock::time_point startedAt{};
    Clock::duration accumulated = Clock::duration::zero();
    bool running = false;
};

}  // namespace Assets::Project::ChessEngine
