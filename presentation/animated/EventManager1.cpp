/*
 * Feeds mouse presses to GameController1, which holds the selection that decides between
 * SelectPiece and DoMove. A press is handled either directly in a physics step or, if its frame
 * had none, through waitingPress in the next one. Blocking, turn and movement are checked when the
 * touch is handled, not when it is made, and a refused touch is discarded.
 */
#include "presentation/animated/EventManager1.h"

#include "engine/Board.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "presentation/EventManager.h"
#include "presentation/animated/AnimatedSpawner.h"

using Assets::Project::ChessEngine::Board;
using Assets::Project::Kestrix::GameController1;

void EventManager1::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("GameController"))
        gc = object->GetComponent<GameController1>();
    if (Platform::GameObject* object = Platform::GameObject::Find("Spawner"))
        spawner = object->GetComponent<Assets::Project::Kestrix::AnimatedSpawner>();
}

void EventManager1::Update() {
    // handledFrame equals the current frame when a physics step has already used this press;
    // storing it again would select a piece and then play a move with one touch.
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != Platform::Time::FrameCount())
        waitingPress = Platform::Input::MousePosition();
}

void EventManager1::FixedUpdate() {
    if (waitingPress) {
        const glm::vec2 press = *waitingPress;
        // Emptied before handling, so a touch refused below does not come back on the next step.
        waitingPress.reset();
        HandleTouch(press);
        return;
    }
    const std::int64_t frame = Platform::Time::FrameCount();
    // Covers the frame in which the press happens; recording the frame also tells Update to leave
    // this press alone.
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != frame) {
        handledFrame = frame;
        HandleTouch(Platform::Input::MousePosition());
    }
}

// Without a spawner there is nothing to wait for, so the answer is no.
bool EventManager1::CharactersBusy() const {
    const Assets::Project::Kestrix::AnimatedSpawner* pieces = spawner.Get();
    return pieces != nullptr && pieces->AnyCharacterBusy();
}

void EventManager1::HandleTouch(const glm::vec2& screenPoint) {
    GameController1* controller = gc.Get();
    if (blocked || controller == nullptr || controller->OnTurn() == nullptr ||
        !controller->OnTurn()->IsHuman())
        return;
    if (CharactersBusy())
        return;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return;
    const Platform::Ray ray = camera->ScreenPointToRay(screenPoint);
    const bool hitPiece = Platform::Physics::Raycast(ray, Assets::Project::Kestrix::kTouchReach,
                                                     Platform::LayerMask::GetMask("Pieces"))
                              .has_value();
    // The ray against "Pieces" only tells that a piece was touched; the square comes from
    // RaycastCell with the same ray.
    if (hitPiece && controller->SelectedPiece() == nullptr) {
        const int cell = EventManager::RaycastCell(ray);
        if (GameController1::IsValidCell(cell))
            controller->SelectPiece(Board::Sq120(cell));
    } else if (controller->SelectedPiece() != nullptr) {
        // With a piece selected, any valid cell is passed on as the target, including one with
        // another piece on it.
        const int cell = EventManager::RaycastCell(ray);
        if (GameController1::IsValidCell(cell))
            controller->DoMove(Board::Sq120(cell));
    }
}
