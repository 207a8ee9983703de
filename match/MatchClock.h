#pragma once
// The clocks of a game scene. The clock of the side on turn runs: a person's on game time while
// the board takes their touches, a computer's by the real time its search takes (in a headless
// run game time stands still while the computer thinks, so its think is charged in real seconds
// whatever the time scale, and a person's clock follows game time, --time-scale included). The
// clocks stop while a question covers the board (leaving the game, the advert offer, the advert)
// and while the app is in the background; the time a computer thinks during such a pause is not
// charged. A clock that runs out ends the game. Without a time control the component does nothing.
#include <chrono>
#include <optional>

#include "match/ClockHooks.h"
#include "match/GameClock.h"
#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

class MatchController;

class MatchClock : public Platform::Component, public IMatchClock {
  public:
    Platform::Ref<MatchController> controller;
    // How often (clock seconds) a running clock is written beside the saved game, so that a game
    // killed mid-think resumes with its clocks as they stood.
    double keepEvery = 0.1;

    void Update() override;

    // The clocks, none in a game without a time control (or before the match is set up).
    const GameClock* Clock();
    // What the side's clock shows now: a thinking computer's runs down as it thinks.
    double Shown(ChessEngine::Color side);
    // Whether the side's clock is the one running (its side is on turn in a game that goes on).
    bool Running(ChessEngine::Color side);
    // Whether the clocks stand still for a pause of the game.
    static bool Paused();

    std::optional<double> ThinkBudgetSeconds(ChessEngine::Color side) override;
    void ThinkStarted(ChessEngine::Color side) override;
    void ThinkEnded(ChessEngine::Color side, const ThinkReport& think) override;
    void MovePlayed() override;
    void TakenBack(std::size_t movesLeft) override;

  private:
    void Bind();
    void Flag(ChessEngine::Color side);
    void KeepStandingClocks();

    bool bound = false;
    std::optional<GameClock> clock;
    std::optional<ChessEngine::Color> thinking;
    std::chrono::steady_clock::time_point thinkStart{};
    double pausedDuringThink = 0.0;
    double sinceKept = 0.0;
};

}  // namespace Assets::Project::Kestrix
