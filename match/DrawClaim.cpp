#include "match/DrawClaim.h"

#include "match/GameEnd.h"

namespace Assets::Project::Kestrix {

std::optional<std::string> ClaimableDraw(const ChessEngine::Board& board) {
    if (TimesPositionStood(board) >= 3)
        return std::string(kThreefoldRepetitionText);
    if (board.FiftyMove >= 100)
        return std::string(kFiftyMoveText);
    return std::nullopt;
}

}  // namespace Assets::Project::Kestrix
