#pragma once
// The ways a game ends besides checkmate, read from the position: stalemate, insufficient
// material, fivefold repetition and the 75-move rule. Texts are those shown on the end panel.
#include <optional>
#include <string>

#include "engine/Board.h"

namespace Assets::Project::Kestrix {

inline constexpr const char* kStalemateText = "Draw by stalemate.";
inline constexpr const char* kInsufficientMaterialText = "Draw by insufficient material.";
inline constexpr const char* kFivefoldRepetitionText = "Draw by fivefold repetition.";
inline constexpr const char* kSeventyFiveMoveText = "Draw by the 75-move rule.";

// Whether the king of the side to move is attacked.
bool SideToMoveInCheck(const ChessEngine::Board& board);

// Neither side can ever mate: kings alone, one knight or one bishop besides, or bishops only,
// all on squares of one colour.
bool InsufficientMaterial(const ChessEngine::Board& board);

// How many times the current position has stood on the board since the last capture or pawn
// move, this time included.
int TimesPositionStood(const ChessEngine::Board& board);

// The current position has stood on the board five times since the last capture or pawn move.
bool FivefoldRepetition(const ChessEngine::Board& board);

// The drawn end that holds for a position in which the side to move still has a legal move:
// insufficient material, fivefold repetition, or 150 half-moves without capture or pawn move.
std::optional<std::string> DrawWithMovesLeft(const ChessEngine::Board& board);

}  // namespace Assets::Project::Kestrix
