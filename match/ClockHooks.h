#pragma once
// What the match controller and the computer player tell a game's clocks, and ask of them. The
// clocks of a scene (MatchClock) implement it; a scene without clocks has none, and every call
// site then goes on exactly as in an untimed game.
#include <optional>

#include "engine/Constants.h"

namespace Assets::Project::Kestrix {

// One finished think of a computer player.
struct ThinkReport {
    double realSeconds = 0.0;  // from the start of the search to its move on the main thread
    int depthReached = 0;      // the deepest iteration it finished
    int depthLimit = 0;
};

class IMatchClock {
  public:
    virtual ~IMatchClock() = default;
    // The real time the computer of `side` may take for its move now, none when the game has no
    // clocks.
    virtual std::optional<double> ThinkBudgetSeconds(ChessEngine::Color side) = 0;
    virtual void ThinkStarted(ChessEngine::Color side) = 0;
    // Charges the think to the side's clock; a clock that runs out ends the game before the move
    // is played.
    virtual void ThinkEnded(ChessEngine::Color side, const ThinkReport& think) = 0;
    // A move was played on the board (before anyone else hears of it): the increment.
    virtual void MovePlayed() = 0;
    // Moves were taken back; `movesLeft` moves of the game remain.
    virtual void TakenBack(std::size_t movesLeft) = 0;
};

}  // namespace Assets::Project::Kestrix
