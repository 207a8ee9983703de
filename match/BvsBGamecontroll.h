#pragma once
// The match controller of a game from a typed position ("PvsPAnim"): the position and the
// players come from the scene-parameter stores the custom-game panel filled, and every computer
// move waits for a pause that grows with how far the move before it went, so a person watching
// two computers can follow the game. The first computer move waits for the pause of the start.
// A colour given to "Human" is played by touch. Without the menu's parameters the scene says so
// in the log and hands back to the main menu.
#include <optional>
#include <string>

#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Semaphore.h"

namespace Assets::Project::Kestrix {

class BvsBGamecontroll : public MatchController {
  public:
    // Set in the scene: board input, spawner, highlight and texts.
    Platform::Ref<Platform::Component> EventManager;
    Platform::Ref<Platform::Component> Spawner;
    Platform::Ref<Platform::Component> Visualizer;
    Platform::Ref<Platform::Component> UiController;

    // Whether a computer move may be played now: set when a waiting routine ends, cleared when
    // a computer move is played.
    bool oknext = false;
    // The pause asked for before the next computer move: the distance the spawner reports for
    // each move shown (10 before the first), at least kShortestPause.
    float delay = 10.0f;

    static constexpr float kShortestPause = 5.0f;
    static constexpr const char* kMenuScene = "MainMenu";

    void Start() override;
    void StartGame();
    // A computer's move: the search report, then the selection and the move.
    void BotMove(const ChessEngine::Move& move);
    // Waits `a` seconds of game time (raised to kShortestPause, then rounded up by
    // PauseFor), then lets the next computer move go.
    Platform::Routine delaytochange(float a);
    // The pause a request of `a` seconds (at least kShortestPause) becomes: 5 < a < 9 gives 10,
    // 9 < a < 13 gives 15, 15 < a < 20 gives 20; other values stay.
    static float PauseFor(float a);

    // Whether a waiting routine is running.
    bool PauseRunning() const { return pauseRunning; }
    // Whether a person's touch may be played now: their turn line shows, which happens once
    // every character stands after the move before.
    bool TakesPersonInput() const;

    IMatchTexts* Texts() const override;
    IPieceObjects* PieceObjects() const override;
    IPieceHighlight* Highlight() const override;
    IBoardInputGate* InputGate() const override;

  protected:
    std::unique_ptr<IPlayer> MakeHuman(const std::string& name) override;
    std::unique_ptr<IPlayer> MakeComputer(const std::string& name, int depth) override;

  private:
    // The filed position and players; std::exception (named in its message) when the scene was
    // not started from the menu or what was filed cannot be played.
    std::shared_ptr<ChessBoard> TakeParameters(MatchChoices& choices) const;
    Platform::Task<void> MatchLoop();
    void StartPause();
    bool CharactersBusy() const;
    Platform::Routine WatchCharacters();

    std::string sceneName;
    std::optional<ChessEngine::Move> heldMove;
    std::uint64_t heldKey = 0;
    Platform::Semaphore pauseOver{0, 1};
    bool pauseRunning = false;
    int pausesPending = 0;
    int movesPlayed = 0;
    // A person's turn waits for the characters to stand before it opens.
    Platform::Semaphore charactersStand{0, 1};
    bool waitingForStand = false;
    bool personTurnOpen = false;
};

}  // namespace Assets::Project::Kestrix
