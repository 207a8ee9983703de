#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Move.h"
#include "engine/MoveList.h"
#include "engine/analysis/TranspositionTable.h"

namespace Assets::Project::ChessEngine {
class Board;
}

namespace Assets::Project::ChessEngine::Analysis {

inline constexpr int MaxPly = 100;
inline constexpr int MateScore = 30000;
// Scores beyond this are mates: MateScore - n is a mate given n plies from the root.
inline constexpr int MateThreshold = MateScore - 2 * MaxPly;
inline constexpr int InfiniteScore = 32000;

// Whether a score is a mate, and in how many moves: positive when the side to move mates,
// negative when it is mated (0 for a side already mated).
bool IsMateScore(int score);
int MateInMoves(int score);

struct SearchLimits {
    int depth = MaxPly - 1;             // the deepest iteration
    std::int64_t nodes = 0;             // about this many nodes at most; 0: no limit
    std::int64_t hardMilliseconds = 0;  // the running iteration is abandoned then; 0: no limit
    std::int64_t softMilliseconds = 0;  // no iteration starts after this; 0: no limit
    // Set by another thread to stop the search; it answers with what it has found.
    const std::atomic<bool>* stop = nullptr;
};

// One finished iteration, for progress lines.
struct IterationReport {
    int depth = 0;
    int selectiveDepth = 0;
    int score = 0;  // from the side to move; see IsMateScore
    std::int64_t nodes = 0;
    std::int64_t milliseconds = 0;
    int hashfull = 0;  // permille
    std::span<const Move> pv;
};

struct SearchResult {
    Move best;  // none only when the position has no legal move
    int score = 0;
    int depth = 0;  // of the last finished iteration
    int selectiveDepth = 0;
    std::int64_t nodes = 0;
    std::int64_t milliseconds = 0;
    std::vector<Move> pv;
};

// The analysis engine: iterative deepening with aspiration windows over a principal-variation
// search, quiescence on captures and promotions, a transposition table, null-move pruning,
// late-move reductions, check extension and mate-distance scores. One search at a time, on one
// thread; for a fixed depth on a fresh (or cleared) engine the result is always the same. The
// board is left as it was found. Nothing is allocated while the tree is searched.
class AnalysisSearch {
  public:
    using IterationCallback = std::function<void(const IterationReport&)>;

    explicit AnalysisSearch(std::size_t hashMegabytes = 16);
    ~AnalysisSearch();
    AnalysisSearch(const AnalysisSearch&) = delete;
    AnalysisSearch& operator=(const AnalysisSearch&) = delete;

    // Resizes (and empties) the table when the size changes.
    void SetHashMegabytes(std::size_t megabytes);
    std::size_t HashMegabytes() const { return hashMegabytes; }
    std::size_t HashBytes() const { return table.SizeInBytes(); }
    // Forgets everything learnt: the table and the move-ordering statistics.
    void Clear();

    SearchResult Run(Board& board, const SearchLimits& limits,
                     const IterationCallback& onIteration = {});

  private:
    struct Workspace;

    // `knownCheck`: whether the side to move is in check when the caller already knows (1 or
    // 0), -1 when it does not.
    int Search(int alpha, int beta, int depth, int ply, bool nullAllowed, int knownCheck = -1);
    int Quiesce(int alpha, int beta, int ply, int knownCheck = -1);
    void ScoreMoves(MoveList& moves, std::int32_t tableMove, int ply) const;
    void CheckLimits();
    bool InCheck() const;
    bool HasPieces(int side) const;
    std::int64_t ElapsedMilliseconds() const;

    TranspositionTable table;
    std::size_t hashMegabytes;
    std::unique_ptr<Workspace> work;

    Board* board = nullptr;
    SearchLimits limits;
    std::chrono::steady_clock::time_point started;
    std::int64_t nodes = 0;
    int selectiveDepth = 0;
    int iterationDepth = 0;
    bool stopped = false;
    Move rootBestInIteration;
    int rootScoreInIteration = 0;
};

}  // namespace Assets::Project::ChessEngine::Analysis
