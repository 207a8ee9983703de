#pragma once
// The match controller of the animated scenes: every piece is a character that walks and fights,
// so a computer move is shown only once the characters are ready for it. The scene's builder
// chooses the readiness flag the computer waits on: `Pause` (a person's move still being shown)
// in the scene made for a person, `botmove` (the other computer's move) in the scene of two
// computers. A move held back is kept for the unchanged position and played as soon as the flag
// clears.
#include <string>

#include "match/MatchController.h"
#include "match/MoveReadiness.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/Semaphore.h"

namespace Assets::Project::Kestrix {

// The readiness flag a computer's move waits on before it is shown.
enum class ComputerWaitsOn {
    PersonsMove,         // `Pause`: a person's move is still being shown
    OtherComputersMove,  // `botmove`: the other computer's move is still being shown
};

struct AnimatedMatchSettings {
    ComputerWaitsOn computerWaitsOn = ComputerWaitsOn::PersonsMove;
};

class AnimatedMatch : public MatchController {
  public:
    // Set in the scene: the component of "CurrentWrapper" that carries the readiness flags.
    Platform::Ref<Platform::Component> readinessFlags;

    AnimatedMatchSettings Settings;

    // The position the game begins from when the object starts: the standard one in both scenes
    // (tests begin some games elsewhere).
    std::string StartFen = kStartFen;

    void Start() override;
    void StartGame() override;
    // A computer's move: the search report, then the selection and the move (which raise the
    // computer's readiness flag).
    void BotMove(const ChessEngine::Move& move);

    IMoveReadiness* Readiness() const;

    // Whether the computer on turn may show its move now in this scene.
    bool ComputerMayMove() const;
    // Whether a person's touch may be played now: their turn line shows, which happens once
    // every character stands after the move before.
    bool TakesPersonInput() const override;

  protected:
    // The readiness flags before the shared steps: a person's selection raises `Pause`, a
    // computer's selection and move raise `botmove`.
    void BeforeSelecting() override;
    void BeforeMoving() override;
    // A person's selection raised `Pause`; after a take-back, with every character standing,
    // nothing is being shown.
    void AfterTakeBack() override;

  private:
    Platform::Task<void> MatchLoop();
    Platform::Routine WatchReadiness();
    void RaiseFlagFor(const IPlayer* player, bool selecting);

    Platform::Semaphore readyAgain{0, 1};
};

}  // namespace Assets::Project::Kestrix
