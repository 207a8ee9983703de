/*
 * Gives a computer's move a share of its clock and runs the search within it. SearchWithinBudget
 * hooks into the iteration callback to remember the last finished iteration, while a second thread
 * sets info.Stopped if the deadline comes first. That thread only raises the flag; ending early is
 * up to the search function.
 */
#include "match/TimedSearch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/SearchReport.h"

namespace Assets::Project::Kestrix {

namespace {

// Sets the search's stop flag at the deadline unless the search has ended before.
class StopAtDeadline {
  public:
    StopAtDeadline(std::atomic<bool>& stop, std::chrono::steady_clock::time_point deadline)
        : watch([this, &stop, deadline] {
              std::unique_lock lock(mutex);
              // wait_until returns the predicate's value, so false means the deadline passed with
              // the search still running; a spurious wake-up just waits on.
              if (!ended.wait_until(lock, deadline, [this] { return searchOver; }))
                  stop.store(true);
          }) {}
    ~StopAtDeadline() {
        {
            // Setting the flag under the mutex keeps the wake-up from being lost between the
            // thread's check and its wait. After the join the thread can no longer touch stop or
            // the members.
            const std::lock_guard lock(mutex);
            searchOver = true;
        }
        ended.notify_all();
        watch.join();
    }
    StopAtDeadline(const StopAtDeadline&) = delete;
    StopAtDeadline& operator=(const StopAtDeadline&) = delete;

  private:
    std::mutex mutex;
    std::condition_variable ended;
    bool searchOver = false;
    std::thread watch;  // last: started once the members it uses are made
};

}  // namespace

double ThinkShareSeconds(double secondsLeft, int incrementSeconds) {
    // 300 s left without increment gives 12 s. With 4 s left and 5 s added, the share of 4.16 s is
    // cut to 2 s, half the clock; a negative clock gives 0.
    const double share = secondsLeft / 25.0 + 0.8 * static_cast<double>(incrementSeconds);
    return std::max(0.0, std::min(share, secondsLeft * 0.5));
}

TimedSearchResult SearchWithinBudget(const SearchFunction& find, ChessEngine::Board& board,
                                     ChessEngine::SearchInfo& info, double budgetSeconds) {
    struct Finished {
        int depth = 0;
        int score = 0;
        std::int64_t nodes = 0;
        std::int64_t milliseconds = 0;
        std::vector<std::string> line;
    } last;
    auto earlier = info.OnIteration;
    // The callback refers to the local last, so the earlier callback is put back below, before
    // last goes out of scope.
    info.OnIteration = [&last, earlier](const ChessEngine::SearchIteration& iteration) {
        last.depth = iteration.Depth;
        last.score = iteration.Score;
        last.nodes = iteration.NodesVisited;
        last.milliseconds = iteration.ElapsedMilliseconds;
        last.line.clear();
        if (iteration.PvMoves != nullptr)
            for (const ChessEngine::Move& move : *iteration.PvMoves)
                last.line.push_back(move.ToString());
        if (earlier)
            earlier(iteration);
    };
    TimedSearchResult result;
    {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(std::max(0.0, budgetSeconds)));
        // A share already spent leaves the first iteration alone, at once.
        if (budgetSeconds <= 0.0)
            info.Stopped.store(true);
        // Destroyed at the end of this block, which wakes the thread, so an early finish does not
        // wait out the budget.
        const StopAtDeadline watch(info.Stopped, deadline);
        result.move = find(board, info, result.report);
    }
    info.OnIteration = std::move(earlier);
    // Stays 0 when no iteration finished, and then no report is built from last.
    result.depthReached = last.depth;
    // A stopped search reports nothing of its own; the last finished iteration is what was played.
    if (result.report.empty() && last.depth > 0)
        result.report = ChessEngine::FormatSearchReport(
            last.depth, last.score, last.line.empty() ? std::string() : last.line.front(),
            last.nodes, last.milliseconds, last.line, info.DecimalSeparator);
    return result;
}

}  // namespace Assets::Project::Kestrix
