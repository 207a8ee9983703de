/*
 * Adds up the time between Start and Stop, so a stopped watch resumes from its earlier total until
 * Reset clears it, and the elapsed time can be read while it runs.
 */
#pragma once
// Measures elapsed wall-clock time, for search reports and profiling.
#include <chrono>
#include <cstdint>

namespace Platform {

class Stopwatch {
  public:
    using Clock = std::chrono::steady_clock;

    static Stopwatch StartNew() {
        Stopwatch s;
        s.Start();
        return s;
    }
    void Start() {
        // A second Start while running keeps the first start time, so no time is lost.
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
    void Reset() {
        accumulated = Clock::duration::zero();
        running = false;
    }
    void Restart() {
        // Reset comes first because it clears `running`; Start does nothing on a running watch.
        Reset();
        Start();
    }
    bool IsRunning() const { return running; }
    Clock::duration Elapsed() const {
        return running ? accumulated + (Clock::now() - startedAt) : accumulated;
    }
    std::int64_t ElapsedMilliseconds() const {
        // The cast drops the fraction: 1.9 ms reads as 1.
        return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
    }
    double ElapsedSeconds() const { return std::chrono::duration<double>(Elapsed()).count(); }

  private:
    Clock::time_point startedAt{};
    Clock::duration accumulated = Clock::duration::zero();
    bool running = false;
};

}  // namespace Platform
