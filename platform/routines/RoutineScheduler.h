#pragma once
// Keeps the started routines and resumes those whose wait is over, once per frame.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/routines/Routine.h"

namespace Platform {

class Component;

class RoutineScheduler {
  public:
    RoutineScheduler() { entries.reserve(64); }
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait and keeps it if it has not finished.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Resumes every routine that is due; routines of destroyed or inactive owners are dropped.
    void ResumeDue(double gameTime, std::int64_t frame);
    // Frees finished and stopped routines (never while one of them runs).
    void Collect();
    std::size_t Count() const;
    bool IsRunning(RoutineHandle handle) const;

  private:
    struct Entry {
        Routine::Handle coroutine;
        HandlePtr owner;
        std::uint64_t id = 0;
        bool stopped = false;
    };
    bool Resume(Entry& entry);

    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int running = 0;
};

}  // namespace Platform
