#pragma once
// The draws a player on turn may claim but that do not end the game by themselves: the position
// stands for the third time, or fifty moves of each side (100 half-moves) have passed without a
// capture or a pawn move. Texts are those shown on the end panel.
#include "engine/Board.h"

namespace Assets::Project::Kestrix {

inline constexpr const char* kThreefoldRepetitionText = "Draw by threefold repetition.";
inline constexpr const char* kFiftyMoveText = "Draw by the fifty-move rule.";

// The end text of the draw the side to move may claim now, or null. A repetition is named first
// when both hold. (Read every frame while a person is on turn, so it allocates nothing.)
const char* ClaimableDraw(const ChessEngine::Board& board);

}  // namespace Assets::Project::Kestrix
