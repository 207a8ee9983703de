#pragma once
// A small pool of worker threads for background work (the computer's search). Shutting down
// never hangs: queued work that has not started is dropped, and work still running after the
// grace period is left to finish on its own (its threads are detached and keep the shared state
// they need alive), so quitting with a search running neither hangs nor crashes.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace Platform {

class ThreadPool {
  public:
    explicit ThreadPool(std::size_t threads = 2);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Submit(std::function<void()> job);
    // Stops the pool: waits up to `grace` for running jobs, then abandons them.
    void Shutdown(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));
    std::size_t Busy() const;  // jobs running or queued

    struct Shared;  // kept alive by the workers too, so a detached worker never outlives its state

  private:
    std::shared_ptr<Shared> shared;
};

}  // namespace Platform
