#pragma once
// Board input of the match from a typed position (BvsBGamecontroll). While a computer is on turn
// it plays no touch; a colour the custom-game panel gave to a person is played by touch as in
// the other animated scene, through AnimatedBoardInput.
#include "presentation/animated/AnimatedBoardInput.h"

namespace Assets::Project::Kestrix {
class BvsBGamecontroll;
}  // namespace Assets::Project::Kestrix

class BvsBEventManager : public Assets::Project::Kestrix::AnimatedBoardInput {
  public:
    Platform::Ref<Assets::Project::Kestrix::BvsBGamecontroll> gc;

    void Start() override;

  protected:
    Assets::Project::Kestrix::MatchController* Match() const override;
    bool TakesPersonInput() const override;
    void SelectCell(int sq120) override;
    void PlayToCell(int sq120) override;
};
