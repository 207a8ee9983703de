#pragma once
// The two clocks of a timed game, as numbers: what is left on each, the increment after a move,
// and the readings after every move, so that a take-back gives back the clocks of the position it
// returns to and the game's record can show the clock after each move.
#include <cstdint>
#include <vector>

#include "engine/Constants.h"
#include "match/TimeControl.h"

namespace Assets::Project::Kestrix {

struct ClockReadings {
    double white = 0.0;  // seconds left
    double black = 0.0;
};

class GameClock {
  public:
    // Both clocks full; `firstMover` makes the first move of the game.
    GameClock(TimeControl control, ChessEngine::Color firstMover);

    const TimeControl& Control() const { return control; }
    double Left(ChessEngine::Color side) const;
    const ClockReadings& Now() const { return now; }
    bool IsUp(ChessEngine::Color side) const { return Left(side) <= 0.0; }
    // The side whose clock runs: the one to make the next move.
    ChessEngine::Color SideOnTurn() const;
    std::size_t MovesPlayed() const { return afterMoves.size(); }

    // Time used by `side`; a clock never reads below zero.
    void Spend(ChessEngine::Color side, double seconds);
    // The side on turn has moved: its clock gets the increment, and the readings are kept.
    void MovePlayed();
    // The clocks as they stood after `moves` moves (0: the start); later readings are forgotten.
    void TakeBackTo(std::size_t moves);
    // The mover's clock after each move, in seconds (the record's clock comments).
    const std::vector<double>& MoverReadings() const { return afterMoves; }
    // A resumed game: the mover's clock after each of its moves, and both clocks as they stood
    // when it was left (the side on turn may have used some of its time since its last move).
    void Restore(const std::vector<double>& moverReadings, const ClockReadings& standing);

  private:
    double& LeftOf(ChessEngine::Color side) {
        return side == ChessEngine::White ? now.white : now.black;
    }
    ChessEngine::Color MoverOf(std::size_t move) const;

    TimeControl control;
    ChessEngine::Color firstMover;
    ClockReadings now;
    std::vector<ClockReadings> positions;  // the readings after 0, 1, 2... moves
    std::vector<double> afterMoves;
};

// "4:59", "12:00", "1:02:03"; under ten seconds with tenths: "0:09.8". Seconds are cut, not
// rounded, so a clock shows 0:00.0 only once it is up.
std::string ClockText(double seconds);
// The PGN clock comment's time: "0:04:59".
std::string PgnClockText(double seconds);

}  // namespace Assets::Project::Kestrix
