/*
 * Marks a character or gives it back its own look. Both public calls end in Apply, which asks the
 * subclass whether to mark at all, where the characters are and whether an outline is wanted. The
 * outline is changed before the material, and a standard exception on the way is logged instead of
 * reaching the caller.
 */
#include "presentation/animated/CharacterHighlight.h"

#include <exception>
#include <stdexcept>

#include "match/ComputerPlayer.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "platform/log/Log.h"
#include "platform/render/Renderers.h"
#include "presentation/CharacterMaterials.h"
#include "presentation/animated/AnimatedMatchSpawner.h"

namespace Assets::Project::Kestrix {

void CharacterHighlight::HighlightPiece(const EnginePiece& piece) {
    Apply(piece, true);
}

void CharacterHighlight::RemoveHighlightFromPiece(const EnginePiece& piece) {
    Apply(piece, false);
}

void CharacterHighlight::Apply(const EnginePiece& piece, bool highlighted) {
    // The check covers both directions: while Marks is false, neither marking nor removal touches
    // the character.
    if (!Marks())
        return;
    const AnimatedSpawner* pieces = Characters();
    Pieces::PieceWrapper* wrapper = pieces != nullptr ? pieces->FindPieceWrapper(piece) : nullptr;
    if (wrapper == nullptr)
        return;
    try {
        if (UsesOutline()) {
            auto* outline = wrapper->GetGameObject().GetComponentInChildren<Platform::Outline>();
            // Throwing here skips the material change as well.
            if (outline == nullptr)
                throw std::runtime_error("the character has no outline");
            outline->width = highlighted ? 4.0f : 0.0f;
        }
        auto* look = wrapper->GetGameObject().GetComponentInChildren<CharacterMaterials>();
        if (look == nullptr)
            throw std::runtime_error("the character has no setmaterials");
        // at() throws when the list has no entry for Gold, and the catch below logs it.
        if (highlighted)
            look->SetMaterial(materials.at(static_cast<std::size_t>(Materials::Gold)));
        else
            look->SetMaterial(look->ownMaterial);
    } catch (const std::exception& e) {
        Platform::Log::Write(e.what());
    }
}

const AnimatedSpawner* AnimatedMatchHighlight::Characters() const {
    return spawner.Get();
}

bool AnimatedMatchHighlight::Marks() const {
    // Marking is refused only for a computer on turn; a missing controller or an empty turn allows
    // it.
    const MatchController* controller = gameController.Get();
    return controller == nullptr ||
           dynamic_cast<const ComputerPlayer*>(controller->OnTurn()) == nullptr;
}

}  // namespace Assets::Project::Kestrix
