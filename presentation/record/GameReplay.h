#pragma once
// A private copy of a match's game: its start position and every move since, replayed on a board
// of its own. Readers on the main thread (the move list, the board markers) work on it instead of
// the match's board, which a computer search may be using on a worker thread at that moment.
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"

namespace Assets::Project::Kestrix {

class MatchController;

class GameReplay {
  public:
    // Starts from the match's start and the moves it was resumed with, once the match has its
    // position; true when the copy follows the match now (also when it already did).
    bool Follow(const MatchController& match);
    // Starts again from a FEN; std::invalid_argument when the board refuses it.
    void Reset(const std::string& fen);
    bool IsStarted() const { return board != nullptr; }

    // Plays a move the match has just played; returns it in standard notation. False (nothing
    // changes) for a move that is not legal here, which means the copy has lost step.
    bool Apply(const ChessEngine::Move& move);
    // Takes moves back until the position is `fen` (the match took them back); false when no
    // earlier position of the game is that one (nothing changes then).
    bool TakeBackTo(const std::string& fen);

    const std::string& StartFen() const { return startFen; }
    const std::vector<std::string>& SanMoves() const { return san; }
    // The last move played, none at the start.
    ChessEngine::Move LastMove() const;
    // The board after the last move; valid once started.
    ChessEngine::Board& Board() const { return *board; }

  private:
    std::unique_ptr<ChessEngine::Board> board;
    std::string startFen;
    std::vector<std::string> san;
};

}  // namespace Assets::Project::Kestrix
