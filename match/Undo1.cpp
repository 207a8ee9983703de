#include "match/Undo1.h"

#include <exception>
#include <string>
#include <vector>

#include "match/GameController1.h"
#include "match/TakeBackSteps.h"
#include "match/TakeBackViews.h"
#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {

namespace {

constexpr float kReArmSeconds = 0.9f;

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

void undo1::Start() {
    Bind();
}

bool undo1::Bind() {
    if (board)
        return true;
    GameController1* controller = gc.Get();
    if (controller == nullptr || !controller->SharedBoard())
        return false;
    board = controller->SharedBoard();
    go = controller->wc == "Human";
    personPlays = go || controller->bc == "Human";
    return true;
}

void undo1::back() {
    Platform::Log::Write("hihah" + std::to_string(board ? board->History.size() : 0));
    if (Bind() && !personPlays)
        return;
    if (i > 3) {
        if (Platform::GameObject* panel = clockaddss.Get())
            panel->SetActive(true);
        return;
    }
    twotest();
}

bool undo1::CharactersBusy() const {
    const auto* motion = dynamic_cast<const IPieceMotion*>(Spawner.Get());
    return motion != nullptr && motion->AnyCharacterBusy();
}

void undo1::twotest() {
    GameController1* controller = gc.Get();
    if (controller == nullptr || !Bind() || controller->SharedBoard() != board)
        return;
    // The board belongs to the search while the computer thinks, and a character still walking
    // or fighting shows a move that is not over: a press that still arrives then (a script, an
    // advert that ends late) is refused like any other.
    if (controller->ComputerMoveInProgress()) {
        Platform::Log::Write("undo refused: the computer is moving");
        return;
    }
    if (CharactersBusy()) {
        Platform::Log::Write("undo refused: a move is still being shown");
        return;
    }
    if (!personPlays)
        return;
    const std::string mode = Platform::PlayerPrefs::GetString("undomade");
    if (mode == "pvsb")
        Platform::Log::Write("hihah");
    const int plies = PliesToTakeBack(mode, go, board->History.size());
    if (plies == 0)
        return;
    if (mode == "pvsb")
        Platform::Log::Write("hihah");
    controller->BeginTakeBack();
    try {
        for (int ply = 0; ply < plies; ++ply)
            backmethod1();
    } catch (const std::exception& e) {
        // The scene and the board disagreed; what was taken back stays taken back.
        Platform::Log::Write(std::string("undo1: ") + e.what());
    }
    ++i;
    controller->EndTakeBack();
}

void undo1::backmethod1() {
    if (!Bind() || board->History.empty())
        return;
    auto* objects = dynamic_cast<IPieceObjects*>(Spawner.Get());
    auto* editor = dynamic_cast<IPieceObjectEditor*>(Spawner.Get());
    if (objects == nullptr || editor == nullptr)
        return;
    SetBackClickable(false);
    const EnginePiece& moved = PieceOn(*board, board->History.back().Move.ToSq());
    Platform::Log::Write(std::string("hi") + ColorName(moved.Color()));
    try {
        TakeBackLastMove(*board, *objects, *editor);
    } catch (...) {
        StartRoutine(ReArm());  // the button never stays unclickable
        throw;
    }
    StartRoutine(ReArm());
}

Platform::Routine undo1::ReArm() {
    co_await Platform::WaitForSeconds{kReArmSeconds};
    SetBackClickable(true);
    std::vector<Platform::SphereCollider*> volumes;
    ForEachChild(Piecess, [&volumes](Platform::GameObject& character) {
        ReArmTriggerVolume(character, volumes);
        EnableAnimator(character);
    });
    ForEachChild(Pie, [](Platform::GameObject& character) { EnableAnimator(character); });
}

void undo1::SetBackClickable(bool clickable) {
    if (Platform::GameObject* button = Back.Get())
        if (auto* control = button->GetComponent<Platform::Button>())
            control->interactable = clickable;
}

bool undo1::BackClickable() const {
    const Platform::GameObject* button = Back.Get();
    const auto* control = button != nullptr ? button->GetComponent<Platform::Button>() : nullptr;
    return control == nullptr || control->interactable;
}

}  // namespace Assets::Project::Kestrix
