/*
 * Opens and closes the promotion panel, titled for the side whose pawn it is, and passes the
 * chosen kind to the match controller.
 */
#include "presentation/PromotionPicker.h"

#include "match/MatchController.h"

namespace Assets::Project::Kestrix {

void PromotionPicker::AskPromotion(ChessEngine::Color side) {
    if (Platform::Text* line = title.Get())
        line->text = side == ChessEngine::Black ? "Black pawn becomes" : "White pawn becomes";
    if (Platform::GameObject* shown = panel.Get())
        shown->SetActive(true);
}

void PromotionPicker::ClosePromotion() {
    if (Platform::GameObject* shown = panel.Get())
        shown->SetActive(false);
}

// Choosing does not hide the panel itself; that is left to ClosePromotion.
void PromotionPicker::Choose(ChessEngine::Pieces::PieceKind kind) {
    if (MatchController* match = controller.Get())
        match->ChoosePromotion(kind);
}

}  // namespace Assets::Project::Kestrix
