/*
 * Looks for a draw the side to move may claim, leaving the board unchanged.
 */
#include "match/DrawClaim.h"

#include "match/GameEnd.h"

namespace Assets::Project::Kestrix {

const char* ClaimableDraw(const ChessEngine::Board& board) {
    if (TimesPositionStood(board) >= 3)
        return kThreefoldRepetitionText;
    // The counter is in half-moves: 99 gives no claim, 100 does.
    if (board.FiftyMove() >= 100)
        return kFiftyMoveText;
    return nullptr;
}

}  // namespace Assets::Project::Kestrix
