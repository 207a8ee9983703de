#pragma once
// Standard algebraic notation: "e4", "Nbd7", "exd5", "O-O", "e8=Q+", "Qh4#". Both directions work
// on a board in the position before the move; the board is left as it was.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

// The move as SAN, with "+" or "#" when it checks or mates. std::invalid_argument when the move
// is not legal on the board.
std::string ToSan(Board& board, const Move& move);

// The legal move a SAN text names, or nothing when it names none or more than one. Check and
// annotation marks ("+", "#", "!", "?"), "0-0" for "O-O", a promotion without "=", long
// algebraic notation ("e2e4", "e2-e4", "Ng1xf3") and an "e.p." mark are accepted.
std::optional<Move> FromSan(Board& board, std::string_view san);

// Every legal move of the side to move, in generation order.
MoveList LegalMoves(Board& board);

}  // namespace Assets::Project::ChessEngine
