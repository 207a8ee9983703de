#pragma once
// How the computer answers a person's draw offer: from its own search of the position, at the
// depth it plays at. It takes the draw when that search scores the position at
// kDrawAcceptScore centipawns or worse for its side, or when neither side can ever mate; else it
// declines.
#include <memory>
#include <string>

#include "engine/Board.h"
#include "engine/SearchInfo.h"

namespace Assets::Project::Kestrix {

inline constexpr int kDrawAcceptScore = -50;
inline constexpr const char* kComputerDeclinesText = "The computer declines the draw.";

// Searches `board` (which it leaves as it was) and answers. `info` carries the depth and the stop
// flag; the root is scored by play, not as a repetition.
bool ComputerTakesDraw(ChessEngine::Board& board, ChessEngine::SearchInfo& info,
                       ChessEngine::Color computerSide);

// A board of its own in the position of `game`, with the same history (so repetitions count
// alike), replayed from the game's start position: a search on it leaves the game's board free.
std::shared_ptr<ChessEngine::Board> CopyOfGame(const std::string& startFen,
                                               const ChessEngine::Board& game);

}  // namespace Assets::Project::Kestrix
