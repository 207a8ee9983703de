#include "presentation/animated/AnimatedMatchSupport.h"

#include "match/ComputerPlayer.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "presentation/animated/AnimatedMatchSpawner.h"

using Assets::Project::Kestrix::HumanPlayer;
using Assets::Project::Kestrix::MatchController;

void AnimatedMatchSupport::Start() {
    RefreshTagged();
}

void AnimatedMatchSupport::RefreshTagged() {
    const auto refill = [this](const char* tag,
                               std::vector<Platform::Ref<Platform::GameObject>>& list) {
        Platform::GameObject::FindGameObjectsWithTag(tag, found);
        list.resize(found.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            list[i] = found[i];
    };
    refill("Black", Black);
    refill("White", white);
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
    const MatchController* controller = gc.Get();
    const Assets::Project::Kestrix::AnimatedMatchSpawner* pieces = spawner.Get();
    if (controller != nullptr && controller->SelectedPiece() != nullptr && pieces != nullptr) {
        if (auto* wrapper = pieces->FindPieceWrapper(*controller->SelectedPiece())) {
            selectedpiece = wrapper;
            a1 = &wrapper->GetGameObject();
            SetCapsules(wrapper->GetGameObject(), false);
        }
    } else if (Platform::GameObject* remembered = a1.Get()) {
        SetCapsules(*remembered, true);
        selectedpiece = nullptr;
        a1 = nullptr;
    }
    RefreshTagged();
}

void AnimatedMatchSupport::Update() {
    if (const Assets::Project::Kestrix::AnimatedMatchSpawner* pieces = spawner.Get();
        pieces && pieces->wrapper1)
        deletewrapper = pieces->wrapper1;
    const MatchController* controller = gc.Get();
    if (controller == nullptr)
        return;
    if (Platform::GameObject* button = backbutton.Get()) {
        // Not while a move is still being shown either: taking it back then would leave the
        // walking character and its victim behind.
        const bool personOnTurn = dynamic_cast<const HumanPlayer*>(controller->OnTurn()) != nullptr;
        const Assets::Project::Kestrix::AnimatedMatchSpawner* pieces = spawner.Get();
        const bool show = personOnTurn && (pieces == nullptr || !pieces->AnyCharacterBusy());
        if (button->ActiveSelf() != show)
            button->SetActive(show);
    }
    if (const auto* selected = controller->SelectedPiece()) {
        SetCapsules(selected->Color() == Assets::Project::ChessEngine::Black ? white : Black,
                    false);
    } else {
        SetCapsules(white, true);
        SetCapsules(Black, true);
    }
}
