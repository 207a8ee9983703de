#pragma once
// The picker that opens when a person's pawn reaches the last rank: four buttons (queen, rook,
// bishop, knight) on a panel; the button pressed is the piece the pawn becomes.
#include "match/MatchViews.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {

class MatchController;

class PromotionPicker : public Platform::Component, public IPromotionChoice {
  public:
    Platform::Ref<MatchController> controller;
    Platform::Ref<Platform::GameObject> panel;  // hidden until a choice is asked for
    Platform::Ref<Platform::Text> title;

    void AskPromotion(ChessEngine::Color side) override;
    void ClosePromotion() override;
    // The buttons' action.
    void Choose(ChessEngine::Pieces::PieceKind kind);
};

}  // namespace Assets::Project::Kestrix
