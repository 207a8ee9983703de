#pragma once
// What a computer's running search has found so far: the depth last finished, its best move and
// the time spent, written by the search's worker after every finished depth and read on the main
// thread (the thinking line). Each record gets a new number, so a reader sees when it changed.
#include <cstdint>
#include <mutex>

#include "engine/Move.h"
#include "engine/SearchInfo.h"

namespace Assets::Project::Kestrix {

struct SearchProgressRecord {
    int depth = 0;       // the depth last finished; 0 before the first
    int depthLimit = 0;  // the depth the search goes to
    ChessEngine::Move best;
    std::int64_t elapsedMilliseconds = 0;
    std::uint64_t number = 0;  // grows with every search begun and every depth finished
};

class SearchProgress {
  public:
    // A new search to `depthLimit`: nothing finished yet.
    void Begin(int depthLimit) {
        const std::lock_guard lock(mutex);
        record = SearchProgressRecord{0, depthLimit, {}, 0, record.number + 1};
    }
    // Called on the search's thread after each finished depth.
    void Record(const ChessEngine::SearchIteration& iteration) {
        const std::lock_guard lock(mutex);
        record.depth = iteration.Depth;
        record.best = iteration.PvMoves != nullptr && !iteration.PvMoves->empty()
                          ? iteration.PvMoves->front()
                          : ChessEngine::Move{};
        record.elapsedMilliseconds = iteration.ElapsedMilliseconds;
        ++record.number;
    }
    SearchProgressRecord Read() const {
        const std::lock_guard lock(mutex);
        return record;
    }

  private:
    mutable std::mutex mutex;
    SearchProgressRecord record;
};

}  // namespace Assets::Project::Kestrix
