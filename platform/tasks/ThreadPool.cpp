/*
 * Runs submitted jobs on a fixed set of threads that share one queue under one mutex. Submit
 * queues a job and wakes a worker; the worker takes jobs from the front and runs them with the
 * mutex released. Shutdown empties the queue, waits on `idle` for the running count to reach zero,
 * then joins or detaches the threads.
 */
#include "platform/tasks/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

struct ThreadPool::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    std::size_t running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

namespace {
void WorkerLoop(const std::shared_ptr<ThreadPool::Shared>& shared);
}

ThreadPool::ThreadPool(std::size_t threads) : shared(std::make_shared<Shared>()) {
    // Each thread's lambda holds its own shared_ptr copy, so the state outlives the pool if a
    // thread is detached.
    for (std::size_t i = 0; i < threads; ++i)
        shared->threads.emplace_back([s = shared] { WorkerLoop(s); });
}

ThreadPool::~ThreadPool() {
    Shutdown();
}

void ThreadPool::Submit(std::function<void()> job) {
    {
        const std::lock_guard lock(shared->mutex);
        if (shared->stopping)
            return;
        shared->queue.push_back(std::move(job));
    }
    shared->wake.notify_one();
}

std::size_t ThreadPool::Busy() const {
    const std::lock_guard lock(shared->mutex);
    return shared->running + shared->queue.size();
}

void ThreadPool::Shutdown(std::chrono::milliseconds grace) {
    std::vector<std::thread> threads;
    {
        std::unique_lock lock(shared->mutex);
        // A later call, such as the destructor's after an explicit Shutdown, finds the threads
        // already taken and returns.
        if (shared->stopping && shared->threads.empty())
            return;
        shared->stopping = true;
        shared->queue.clear();
        shared->wake.notify_all();
        // The wait releases the mutex, which workers need in order to lower `running`.
        shared->idle.wait_for(lock, grace, [&] { return shared->running == 0; });
        threads.swap(shared->threads);
        const bool finished = shared->running == 0;
        // Joining with the mutex held would deadlock, since a worker must retake it to see
        // `stopping` and return.
        lock.unlock();
        for (std::thread& t : threads) {
            if (finished)
                t.join();
            else
                t.detach();  // the worker holds `shared`; it ends when its job does
        }
    }
}

namespace {
void WorkerLoop(const std::shared_ptr<ThreadPool::Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
        if (shared->queue.empty())
            return;  // stopping
        std::function<void()> job = std::move(shared->queue.front());
        shared->queue.pop_front();
        ++shared->running;
        lock.unlock();
        job();
        // Destroys the job's captures outside the lock, while the job still counts as running.
        job = nullptr;
        lock.lock();
        --shared->running;
        if (shared->running == 0)
            shared->idle.notify_all();
    }
}
}  // namespace

}  // namespace Platform
