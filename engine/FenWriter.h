#pragma once

#include <string>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

// The position as a FEN string: placement, side to move, castling rights, en-passant square, the
// fifty-move counter and the move number, counted on from the counters the board was read with.
std::string WriteFen(const Board& board);

}  // namespace Assets::Project::ChessEngine
