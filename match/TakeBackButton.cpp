#include "match/TakeBackButton.h"

#include <exception>
#include <string>
#include <vector>

#include "match/MatchController.h"
#include "match/StoredKeys.h"
#include "match/TakeBackSteps.h"
#include "match/TakeBackViews.h"
#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {

namespace {

constexpr float kReArmSeconds = 0.9f;
constexpr int kFreeTakeBacks = 4;

void EnableAnimator(Platform::GameObject& character) {
    if (auto* animator = character.GetComponent<Platform::Animator>())
        animator->SetEnabled(true);
}

// The character's trigger volume, through which it meets its victim, is a trigger and on again.
// Its body stays solid: touches find a character by its body, and the board input switches the
// bodies on and off while a piece is selected.
void ReArmTriggerVolume(Platform::GameObject& character,
                        std::vector<Platform::SphereCollider*>& volumes) {
    volumes.clear();
    character.GetComponents(volumes);
    for (Platform::SphereCollider* volume : volumes) {
        volume->isTrigger = true;
        volume->SetEnabled(true);
    }
}

template <class F>
void ForEachChild(const Platform::Ref<Platform::GameObject>& container, F&& act) {
    const Platform::GameObject* parent = container.Get();
    if (parent == nullptr)
        return;
    const Platform::Transform& t = parent->GetTransform();
    for (std::size_t c = 0; c < t.ChildCount(); ++c) {
        Platform::GameObject& child = t.GetChild(c).GetGameObject();
        if (!child.IsDestroyPending())
            act(child);
    }
}

}  // namespace

void TakeBackButton::Start() {
    Bind();
}

bool TakeBackButton::Bind() {
    if (board)
        return true;
    MatchController* match = controller.Get();
    if (match == nullptr || !match->SharedBoard())
        return false;
    board = match->SharedBoard();
    whiteIsPerson = match->whiteChoice == "Human";
    personPlays = whiteIsPerson || match->blackChoice == "Human";
    // A resumed plain game keeps the take-backs it had used.
    if (!Settings.characters)
        takeBacksDone = match->ResumedUndoCount();
    return true;
}

void TakeBackButton::Press() {
    if (Settings.characters)
        Platform::Log::Write("hihah" + std::to_string(board ? board->History().size() : 0));
    if (Bind() && !personPlays)
        return;
    if (takeBacksDone < kFreeTakeBacks) {
        TakeOneBack();
        return;
    }
    if (Platform::GameObject* panel = offerPanel.Get())
        panel->SetActive(true);
}

bool TakeBackButton::CharactersBusy() const {
    const auto* motion = dynamic_cast<const IPieceMotion*>(pieceSpawner.Get());
    return motion != nullptr && motion->AnyCharacterBusy();
}

void TakeBackButton::TakeOneBack() {
    MatchController* match = controller.Get();
    if (match == nullptr || !Bind() || match->SharedBoard() != board)
        return;
    // The board belongs to the search while the computer thinks, and a character still walking
    // or fighting shows a move that is not over: a press that still arrives then (a script, an
    // advert that ends late) is refused like any other.
    if (match->ComputerMoveInProgress()) {
        Platform::Log::Write("undo refused: the computer is moving");
        return;
    }
    if (Settings.characters && CharactersBusy()) {
        Platform::Log::Write("undo refused: a move is still being shown");
        return;
    }
    if (!personPlays)
        return;
    const std::string mode = StoredKeys::UndoMode.Get();
    const bool logPvsB = Settings.characters && mode == "pvsb";
    if (logPvsB)
        Platform::Log::Write("hihah");
    const int plies = PliesToTakeBack(mode, whiteIsPerson, board->History().size());
    if (plies == 0)
        return;
    if (logPvsB)
        Platform::Log::Write("hihah");
    match->BeginTakeBack();
    try {
        for (int ply = 0; ply < plies; ++ply)
            TakeBackOneMove();
    } catch (const std::exception& e) {
        // The scene and the board disagreed; what was taken back stays taken back.
        Platform::Log::Write(std::string(Settings.characters ? "undo1: " : "undo: ") + e.what());
    }
    ++takeBacksDone;
    match->EndTakeBack();
}

void TakeBackButton::TakeBackOneMove() {
    if (!Bind() || board->History().empty())
        return;
    auto* objects = dynamic_cast<IPieceObjects*>(pieceSpawner.Get());
    auto* editor = dynamic_cast<IPieceObjectEditor*>(pieceSpawner.Get());
    if (objects == nullptr || editor == nullptr)
        return;
    const EnginePiece& moved = PieceOn(*board, board->History().back().Move.ToSq());
    if (!Settings.characters) {
        Platform::Log::Write(ColorName(moved.Color()));
        Platform::Log::Write(" hai null " + std::to_string(board->History().size()));
        TakeBackLastMove(*board, *objects, *editor);
        return;
    }
    SetBackClickable(false);
    Platform::Log::Write(std::string("hi") + ColorName(moved.Color()));
    try {
        TakeBackLastMove(*board, *objects, *editor);
    } catch (...) {
        StartRoutine(ReArm());  // the button never stays unclickable
        throw;
    }
    StartRoutine(ReArm());
}

Platform::Routine TakeBackButton::ReArm() {
    co_await Platform::WaitForSeconds{kReArmSeconds};
    SetBackClickable(true);
    std::vector<Platform::SphereCollider*> volumes;
    ForEachChild(characterContainer, [&volumes](Platform::GameObject& character) {
        ReArmTriggerVolume(character, volumes);
        EnableAnimator(character);
    });
    ForEachChild(otherCharacterContainer,
                 [](Platform::GameObject& character) { EnableAnimator(character); });
}

void TakeBackButton::SetBackClickable(bool clickable) {
    if (Platform::GameObject* button = undoButton.Get())
        if (auto* control = button->GetComponent<Platform::Button>())
            control->interactable = clickable;
}

bool TakeBackButton::BackClickable() const {
    const Platform::GameObject* button = undoButton.Get();
    const auto* control = button != nullptr ? button->GetComponent<Platform::Button>() : nullptr;
    return control == nullptr || control->interactable;
}

}  // namespace Assets::Project::Kestrix
