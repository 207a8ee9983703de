/*
 * Keeps the colliders, the undo button and the relayed victim in step with the match, working on
 * two clocks. Each physics step finds the selected piece's character, switches its capsules off
 * and refreshes the tagged lists; each frame uses those lists to switch the capsules of whole
 * colours. Both read the controller's selection, and a remembered object lets the character get
 * its capsules back once that selection is gone.
 */
#include "presentation/animated/AnimatedMatchSupport.h"

#include "match/ComputerPlayer.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "presentation/animated/AnimatedMatchSpawner.h"

namespace Assets::Project::Kestrix {

void AnimatedMatchSupport::Start() {
    RefreshTagged();
}

void AnimatedMatchSupport::RefreshTagged() {
    const auto refill = [this](const char* tag,
                               std::vector<Platform::Ref<Platform::GameObject>>& list) {
        Platform::GameObject::FindGameObjectsWithTag(tag, found);
        list.resize(found.size());
        // The resize above drops entries left from a longer list, so a tag that finds nothing
        // leaves an empty list.
        for (std::size_t i = 0; i < found.size(); ++i)
            list[i] = found[i];
    };
    refill("Black", blackCharacters);
    refill("White", whiteCharacters);
}

void AnimatedMatchSupport::SetCapsules(Platform::GameObject& object, bool on) {
    capsules.clear();
    object.GetComponents(capsules);
    for (Platform::CapsuleCollider* capsule : capsules)
        capsule->SetEnabled(on);
}

void AnimatedMatchSupport::SetCapsules(
    const std::vector<Platform::Ref<Platform::GameObject>>& objects, bool on) {
    for (const auto& ref : objects)
        if (Platform::GameObject* object = ref.Get())
            SetCapsules(*object, on);
}

void AnimatedMatchSupport::FixedUpdate() {
    const MatchController* controller = match.Get();
    const AnimatedMatchSpawner* pieces = spawner.Get();
    if (controller != nullptr && controller->SelectedPiece() != nullptr && pieces != nullptr) {
        if (auto* wrapper = pieces->FindPieceWrapper(*controller->SelectedPiece())) {
            selectedPiece = wrapper;
            selectedObject = &wrapper->GetGameObject();
            // Done again in every physics step while the selection lasts; if no character is found
            // on the square, the remembered one stays as it was.
            SetCapsules(wrapper->GetGameObject(), false);
        }
    } else if (Platform::GameObject* remembered = selectedObject.Get()) {
        // The controller no longer names the piece here, so the object remembered at selection is
        // the one restored. A missing controller or spawner also leads here.
        SetCapsules(*remembered, true);
        selectedPiece = nullptr;
        selectedObject = nullptr;
    }
    RefreshTagged();
}

void AnimatedMatchSupport::Update() {
    // Copied only when set: an empty mark in the spawner does not clear the one held here.
    if (const AnimatedMatchSpawner* pieces = spawner.Get(); pieces && pieces->markedVictim)
        markedVictim = pieces->markedVictim;
    const MatchController* controller = match.Get();
    if (controller == nullptr)
        return;
    if (Platform::GameObject* button = undoButton.Get()) {
        // Not while a move is still being shown either: taking it back then would leave the
        // walking character and its victim behind.
        const bool personOnTurn = dynamic_cast<const HumanPlayer*>(controller->OnTurn()) != nullptr;
        const AnimatedMatchSpawner* pieces = spawner.Get();
        const bool show = personOnTurn && (pieces == nullptr || !pieces->AnyCharacterBusy());
        if (button->ActiveSelf() != show)
            button->SetActive(show);
    }
    if (const auto* selected = controller->SelectedPiece()) {
        // A selected Black piece switches the white characters off, any other the black ones. The
        // selected side's own list is left alone, as FixedUpdate handles the chosen character.
        SetCapsules(selected->Color() == Assets::Project::ChessEngine::Black ? whiteCharacters
                                                                             : blackCharacters,
                    false);
    } else {
        SetCapsules(whiteCharacters, true);
        SetCapsules(blackCharacters, true);
    }
}

}  // namespace Assets::Project::Kestrix
