#pragma once

#include <optional>
#include <string>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

// Positions from outside (a typed FEN, a GUI's position command) are read exactly as written, so
// they may describe things the rules engine cannot play: a missing king, castling rights without
// the king and rook that would castle, an en-passant square that no double step explains. The
// generator trusts all of these and would move pieces that are not there; this check stands in
// front of it.

// The reason, one line such as "Position not playable: no black king.", or nothing when the
// position is playable: one king per side, no pawn on the first or last rank, castling rights
// only with that king and rook on their home squares, an en-passant square only directly behind
// a pawn of the side not to move that has just made its double step, the kings not on touching
// squares, and the side not to move not in check.
std::optional<std::string> CheckPlayable(const Board& board);

// For positions of our own: drops the castling rights that no king and rook back and an
// en-passant square that no double step explains (keeping the key right), then checks the rest.
std::optional<std::string> NormalisePosition(Board& board);

}  // namespace Assets::Project::ChessEngine
