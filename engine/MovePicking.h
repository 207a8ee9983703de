#pragma once

#include <cstdint>
#include <utility>

#include "engine/Board.h"
#include "engine/Move.h"
#include "engine/MoveList.h"

namespace Assets::Project::ChessEngine {

// MoveList::PickNextMove(moveIndex) with the same result and the same swaps, looking only at the
// positively scored moves, whose positions from moveIndex on `scored` lists in increasing order:
// a move with a score of 0 or less is never picked over the one in place. Once none is left, the
// rest is read in place, in exactly the order the picks would give.
inline Move PickAmongScored(MoveList& moves, int moveIndex, ScoredMovePositions& scored,
                            int& scoredCount) {
    Move* list = moves.Moves.data();
    if (scoredCount == 0) {
        return list[moveIndex];
    }
    // The highest score; of equal ones the lowest position, which comes first in the list.
    int bestSlot = 0;
    int bestScore = list[scored[0]].Score();
    for (int slot = 1; slot < scoredCount; ++slot) {
        if (const int score = list[scored[static_cast<std::size_t>(slot)]].Score();
            score > bestScore) {
            bestScore = score;
            bestSlot = slot;
        }
    }
    const int best = scored[static_cast<std::size_t>(bestSlot)];
    // The picked position leaves the list.
    for (int slot = bestSlot + 1; slot < scoredCount; ++slot) {
        scored[static_cast<std::size_t>(slot - 1)] = scored[static_cast<std::size_t>(slot)];
    }
    --scoredCount;
    if (best != moveIndex) {
        // A scored move standing at moveIndex moves to the picked one's position: re-sorted.
        if (scoredCount > 0 && scored[0] == moveIndex) {
            int slot = 0;
            while (slot + 1 < scoredCount && scored[static_cast<std::size_t>(slot + 1)] < best) {
                scored[static_cast<std::size_t>(slot)] = scored[static_cast<std::size_t>(slot + 1)];
                ++slot;
            }
            scored[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(best);
        }
        std::swap(list[moveIndex], list[best]);
    }
    return list[moveIndex];
}

}  // namespace Assets::Project::ChessEngine
