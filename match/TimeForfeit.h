#pragma once
// A clock that runs out: the end text and the PGN result. The side whose time is up loses, unless
// the other side has nothing left to mate with (a bare king, or a king with one knight or one
// bishop), when the game is drawn.
#include <string>

#include "engine/Board.h"
#include "match/GameOutcome.h"

namespace Assets::Project::Kestrix {

// Whether `side` has only its king, or its king and a single knight or bishop.
bool CannotMate(const ChessEngine::Board& board, ChessEngine::Color side);

struct TimeForfeit {
    std::string text;  // "White's time is up. Black wins." / "Draw: White's time is up and ..."
    GameOutcome outcome;
};
TimeForfeit TimeForfeitOf(const ChessEngine::Board& board, ChessEngine::Color flagged);

}  // namespace Assets::Project::Kestrix
