#pragma once
// Board input of the animated match (GameController1): the touches of AnimatedBoardInput, handed
// to the controller's SelectPiece and DoMove once the person's turn is open.
#include "match/GameController1.h"
#include "match/TakeBackViews.h"
#include "presentation/animated/AnimatedBoardInput.h"

class EventManager1 : public Assets::Project::Kestrix::AnimatedBoardInput,
                      public Assets::Project::Kestrix::IBoardInputReopen {
  public:
    Platform::Ref<Assets::Project::Kestrix::GameController1> gc;

    void Start() override;
    // A finished game taken back goes on.
    void UnblockEvents() override { blocked = false; }

  protected:
    Assets::Project::Kestrix::MatchController* Match() const override { return gc.Get(); }
    bool TakesPersonInput() const override;
    void SelectCell(int sq120) override;
    void PlayToCell(int sq120) override;
};
