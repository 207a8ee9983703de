#pragma once
// The match controller of a game from a typed position ("PvsPAnim"): the position and the
// players come from the scene-parameter stores the custom-game panel filled, and every computer
// move waits for a pause that grows with how far the move before it went, so a person watching
// two computers can follow the game. The first computer move waits for the pause of the start.
// A colour given to "Human" is played by touch. Without the menu's parameters the scene says so
// in the log and hands back to the main menu.
#include <string>

#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Semaphore.h"

namespace Assets::Project::Kestrix {

class TypedPositionMatch : public MatchController {
  public:
    // Whether a computer move may be played now: set when a waiting routine ends, cleared when
    // a computer move is played.
    bool computerMayMove = false;
    // The pause asked for before the next computer move: the distance the spawner reports for
    // each move shown (10 before the first), at least kShortestPause.
    float nextPause = 10.0f;

    // Chosen by the scene's builder: whether the players' names are the stored ones and their
    // kinds come from the store the board is filed in (the scene made for named players), or
    // they are "White player" and "Black player" with kinds from the players' store.
    bool playersFromStoredNames = false;

    static constexpr float kShortestPause = 5.0f;
    static constexpr const char* kMenuScene = "MainMenu";

    void Start() override;
    void StartGame() override;
    // A computer's move: the search report, then the selection and the move.
    void BotMove(const ChessEngine::Move& move);
    // Waits `seconds` of game time (raised to kShortestPause, then rounded up by
    // PauseFor), then lets the next computer move go.
    Platform::Routine PauseThenLetGo(float seconds);
    // The pause a request of `asked` seconds (at least kShortestPause) becomes: 5 < asked < 9 gives
    // 10, 9 < asked < 13 gives 15, 15 < asked < 20 gives 20; other values stay.
    static float PauseFor(float asked);

    // Whether a waiting routine is running.
    bool PauseRunning() const { return pauseRunning; }
    // Whether a person's touch may be played now: their turn line shows, which happens once
    // every character stands after the move before.
    bool TakesPersonInput() const override;

  private:
    // The filed position and players; std::exception (named in its message) when the scene was
    // not started from the menu or what was filed cannot be played.
    std::shared_ptr<ChessBoard> TakeParameters(MatchChoices& choices) const;
    Platform::Task<void> MatchLoop();
    void StartPause();
    Platform::Routine WatchCharacters();

    std::string sceneName;
    Platform::Semaphore pauseOver{0, 1};
    bool pauseRunning = false;
    int pausesPending = 0;
    int movesPlayed = 0;
};

}  // namespace Assets::Project::Kestrix
