#pragma once

#include <cstdint>
#include <vector>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

// Counts the leaf nodes of the legal move tree, making every leaf move (no bulk counting), the
// same way the search walks the tree.
class Perft {
  public:
    // Raises IllegalArgumentException for a depth below 1. The board ends as it started.
    std::int64_t CountLeafNodes(Board& board, int depth);

  private:
    void RecursivePerft(Board& board, int depth);

    std::int64_t leafNodes = 0;
    // One move list per level, kept between counts so that the count itself never allocates or
    // clears a fresh list per node.
    std::vector<MoveList> levels;
};

}  // namespace Assets::Project::ChessEngine
