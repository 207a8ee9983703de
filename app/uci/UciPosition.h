#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Move.h"

namespace Assets::Project::ChessEngine {
class Board;
}

namespace Kestrix::Uci {

struct PositionResult {
    std::shared_ptr<Assets::Project::ChessEngine::Board> Board;  // none when refused
    std::string Error;
};

// Builds the position of a "position" command from the words after "position":
// "startpos [moves m1 m2 ...]" or "fen <FEN fields> [moves m1 m2 ...]". A refused FEN or an
// illegal or unreadable move refuses the whole command, with a reason naming it.
PositionResult BuildPosition(const std::vector<std::string>& words);

// The legal move of `board` whose text (e2e4, e7e8q) is `text`, or a none move.
Assets::Project::ChessEngine::Move FindLegalMove(Assets::Project::ChessEngine::Board& board,
                                                 const std::string& text);

}  // namespace Kestrix::Uci
