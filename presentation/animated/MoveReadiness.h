#pragma once
// Lives on the scene object "CurrentWrapper": the character that moves now, and the two flags
// through which the characters hold back the animated match's computer moves. `Pause` stands
// while a person's move is still being shown; `botmove` while a computer's move is.
#include "match/MoveReadiness.h"
#include "platform/core/Component.h"
#include "platform/routines/Routine.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class AnimatedSpawner;

class MoveReadiness : public Platform::Component, public IMoveReadiness {
  public:
    Platform::Ref<Pieces::PieceWrapper> pieceWrapper;
    bool Pause = false;
    bool botmove = false;

    // Clears `botmove` now and once more 2 seconds later.
    void ClearBotmoveNowAndLater();
    // Sets `botmove` 2 seconds from now.
    void SetBotmoveInTwoSeconds();

    // A character has arrived: `Pause` clears once no other character is still walking, fighting
    // or dying (at once when none is), so the answer to a castling or a capture waits for all
    // of it.
    void ArrivalSeen();

    void Start() override;
    void Update() override;

    bool GetPause() const override { return Pause; }
    void SetPause(bool value) override {
        Pause = value;
        pauseClearPending = false;
    }
    bool GetBotmove() const override { return botmove; }
    void SetBotmove(bool value) override { botmove = value; }

  private:
    Platform::Routine ClearBotmoveLater();
    Platform::Routine SetBotmoveLater();

    bool NoCharacterBusy();

    Platform::Ref<AnimatedSpawner> spawner;
    bool pauseClearPending = false;
    bool botmoveWasClear = false;
};

}  // namespace Assets::Project::Kestrix
