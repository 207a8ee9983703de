#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Constants.h"
#include "engine/MoveList.h"
#include "engine/SearchStopwatch.h"

namespace Assets::Project::ChessEngine {

// What one finished iteration of the iterative deepening found; handed to
// SearchInfo::OnIteration right after the iteration's principal variation is rebuilt.
struct SearchIteration {
    int Depth = 0;
    int Score = 0;
    std::int64_t NodesVisited = 0;
    std::int64_t ElapsedMilliseconds = 0;
    const std::vector<Move>* PvMoves = nullptr;
};

// The request and the statistics of one search. The game's own searches set DepthLimit and read
// NodesVisited; the remaining hooks serve the UCI front end and the computer player's fallback.
struct SearchInfo {
    ChessEngine::SearchStopwatch Stopwatch;
    int DepthLimit = 0;
    int TimeLimit = 0;
    bool Infinite = false;
    std::int64_t NodesVisited = 0;
    bool Quit = false;

    // Set from another thread to abandon the running iteration; the search then keeps the result
    // of the last finished iteration. The first iteration always runs to its end, so a stopped
    // search still has a move. The game's searches never set it.
    std::atomic<bool> Stopped{false};

    // Abandons the running iteration once this many nodes have been visited (over all
    // iterations); the first iteration still runs to its end.
    std::int64_t NodeLimit = std::numeric_limits<std::int64_t>::max();

    // Written between the seconds and their fraction in the report line. The caller reads the
    // user's choice on its own thread: the locale is not for the search thread to read.
    std::string DecimalSeparator = ".";

    // When true the root position is not scored as a draw by repetition or by the fifty-move
    // count (positions below the root still are). Used to find a move in a drawn root position.
    bool ExemptRootFromDraw = false;

    // Called on the searching thread after every finished iteration. Optional.
    std::function<void(const SearchIteration&)> OnIteration;

    // Internal to the search: whether the running iteration may be abandoned through Stopped
    // or NodeLimit.
    bool StopHonoured = false;
    // Internal to the search: whether the running iteration is to be abandoned now.
    bool ShouldAbandon() const {
        return StopHonoured &&
               (Stopped.load(std::memory_order_relaxed) || NodesVisited >= NodeLimit);
    }
    // Internal to the search: set when the running iteration was abandoned.
    bool IterationAbandoned = false;

    // Internal to the search: one move list per ply, made once per search instead of once per
    // node. Plies below 0 only occur when AlphaBeta runs on a board whose Ply was not reset; they
    // get lists of their own too.
    MoveList& MovesAtPly(int ply) {
        if (ply < 0) {
            return MovesBelowPlyZero(ply);
        }
        if (!moveStack) {
            moveStack = std::make_unique<MoveList[]>(Constants::MaxSearchDepth);
        }
        return moveStack[static_cast<std::size_t>(ply)];
    }

  private:
    MoveList& MovesBelowPlyZero(int ply) {
        const auto slot = static_cast<std::size_t>(-(ply + 1));
        if (movesBelowPlyZero.size() <= slot) {
            movesBelowPlyZero.resize(slot + 1);
        }
        if (!movesBelowPlyZero[slot]) {
            movesBelowPlyZero[slot] = std::make_unique<MoveList>();
        }
        return *movesBelowPlyZero[slot];
    }

    std::unique_ptr<MoveList[]> moveStack;
    std::vector<std::unique_ptr<MoveList>> movesBelowPlyZero;
};

}  // namespace Assets::Project::ChessEngine
