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
    // What was taken otherwise than written: dropped castling rights or en-passant square, the
    // moves left out after an illegal one.
    std::vector<std::string> Notes;
};

// Builds the position of a "position" command from the words after "position":
// "startpos [moves m1 m2 ...]" or "fen <FEN fields> [moves m1 m2 ...]". A FEN that is not well
// formed or cannot be played refuses the whole command, with a reason naming it. Castling rights
// and an en-passant square that the position does not back are dropped, with a note. An illegal
// or unreadable move ends the list: the moves before it are played, and a note names it.
PositionResult BuildPosition(const std::vector<std::string>& words);

// The legal move of `board` whose text (e2e4, e7e8q) is `text`, or a none move.
Assets::Project::ChessEngine::Move FindLegalMove(Assets::Project::ChessEngine::Board& board,
                                                 const std::string& text);

}  // namespace Kestrix::Uci
