#pragma once

#include <string>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

// The position as a FEN string: placement, side to move, castling rights, en-passant square, the
// fifty-move counter and the move number. The reader takes no counters from the text, so a board
// read from a FEN counts its moves from 1 and its fifty-move counter from 0.
std::string WriteFen(const Board& board);

}  // namespace Assets::Project::ChessEngine
