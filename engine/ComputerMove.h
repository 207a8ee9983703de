#pragma once

#include <string>

#include "engine/Move.h"
#include "engine/SearchInfo.h"

namespace Assets::Project::ChessEngine {

class Board;

// The move a computer player plays: the first move of the principal variation of
// SearchPosition(info). When that search leaves no line (the root position itself counts as a
// draw by repetition or by the fifty-move count, or the depth is below 1), the same search runs
// once more with the root exempt from the draw test, at depth 1 when the depth was below 1.
// `report` receives the report line of the search whose move is returned. Returns a none move
// only when the side to move has no legal move at all. The board ends in the position it had.
Move FindComputerMove(Board& board, SearchInfo& info, std::string& report);

}  // namespace Assets::Project::ChessEngine
