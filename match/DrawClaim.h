#pragma once
// The draws a player on turn may claim but that do not end the game by themselves: the position
// stands for the third time, or fifty moves of each side (100 half-moves) have passed without a
// capture or a pawn move. Texts are those shown on the end panel.
#include <optional>
#include <string>

#include "engine/Board.h"

namespace Assets::Project::Kestrix {

inline constexpr const char* kThreefoldRepetitionText = "Draw by threefold repetition.";
inline constexpr const char* kFiftyMoveText = "Draw by the fifty-move rule.";

// The end text of the draw the side to move may claim now, or nothing. A repetition is named
// first when both hold.
std::optional<std::string> ClaimableDraw(const ChessEngine::Board& board);

}  // namespace Assets::Project::Kestrix
