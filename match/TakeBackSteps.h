#pragma once
// What both undo components share: how many moves a press may take back in each kind of match,
// and taking back the last move on the board and in the scene in the order that finds every
// object (objects are moved while the board still shows the position after the move, and created
// from the position before it).
#include <cstddef>
#include <string>

#include "engine/Board.h"
#include "match/MatchViews.h"
#include "match/TakeBackViews.h"

namespace Assets::Project::Kestrix {

// The plies one take-back removes in a match of the stored kind `mode` ("pvsp": one between two
// people; "pvsb": the computer's answer and the person's move, only while the person is on
// turn, so the computer's opening move as White is never taken back); 0 when it is refused.
int PliesToTakeBack(const std::string& mode, bool whiteIsPerson, std::size_t historySize);

// "White", "Black" or "Both".
const char* ColorName(ChessEngine::Color color);

// The piece on a square of the board; std::logic_error when there is none (the scene and the
// board disagree).
const EnginePiece& PieceOn(const ChessEngine::Board& board, int sq120);

// Takes back the last move of the board's history on the board and in the scene: the castling
// rook and the moved piece go back, the board takes the move back, then the en passant pawn, the
// captured piece and the pawn of a promotion are created again (the promoted piece removed).
void TakeBackLastMove(ChessEngine::Board& board, IPieceObjects& objects,
                      IPieceObjectEditor& editor);

}  // namespace Assets::Project::Kestrix
