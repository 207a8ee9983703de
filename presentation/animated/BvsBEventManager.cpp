/*
 * Collects mouse presses and turns them into SelectPiece or DoMove calls on the match controller.
 * Update and FixedUpdate share waitingPress and handledFrame, because a press lasts one frame
 * while physics steps may be absent or repeated in it. Both routes end in HandleTouch, which drops
 * a touch that comes at the wrong time instead of keeping it for later.
 */
#include "presentation/animated/BvsBEventManager.h"

#include "engine/Board.h"
#include "match/BvsBGamecontroll.h"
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
using Assets::Project::Kestrix::BvsBGamecontroll;

void BvsBEventManager::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("GameController"))
        gc = object->GetComponent<BvsBGamecontroll>();
    if (Platform::GameObject* object = Platform::GameObject::Find("Spawner"))
        spawner = object->GetComponent<Assets::Project::Kestrix::AnimatedSpawner>();
}

void BvsBEventManager::Update() {
    // Keeps a press that no physics step has handled in this frame, with the pointer position of
    // that moment; the next step takes it up.
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != Platform::Time::FrameCount())
        waitingPress = Platform::Input::MousePosition();
}

void BvsBEventManager::FixedUpdate() {
    if (waitingPress) {
        const glm::vec2 press = *waitingPress;
        waitingPress.reset();
        HandleTouch(press);
        return;
    }
    const std::int64_t frame = Platform::Time::FrameCount();
    // Several physics steps in one frame would see the same button press; the frame number lets
    // the first one use it.
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != frame) {
        handledFrame = frame;
        HandleTouch(Platform::Input::MousePosition());
    }
}

void BvsBEventManager::HandleTouch(const glm::vec2& screenPoint) {
    BvsBGamecontroll* controller = gc.Get();
    // Tested again at every touch, as the side on turn may be a person or a computer.
    if (blocked || controller == nullptr || controller->OnTurn() == nullptr ||
        !controller->OnTurn()->IsHuman())
        return;
    if (const auto* pieces = spawner.Get(); pieces != nullptr && pieces->AnyCharacterBusy())
        return;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return;
    const Platform::Ray ray = camera->ScreenPointToRay(screenPoint);
    const bool hitPiece = Platform::Physics::Raycast(ray, Assets::Project::Kestrix::kTouchReach,
                                                     Platform::LayerMask::GetMask("Pieces"))
                              .has_value();
    // Selecting needs a hit on the "Pieces" layer. Once a piece is selected, the touch may also
    // land on an empty square, so the hit no longer matters.
    if (hitPiece && controller->SelectedPiece() == nullptr) {
        const int cell = EventManager::RaycastCell(ray);
        // A ray that misses the board gives no valid cell, which must be ruled out before the
        // conversion to the 120-cell numbering.
        if (BvsBGamecontroll::IsValidCell(cell))
            controller->SelectPiece(Board::Sq120(cell));
    } else if (controller->SelectedPiece() != nullptr) {
        const int cell = EventManager::RaycastCell(ray);
        if (BvsBGamecontroll::IsValidCell(cell))
            controller->DoMove(Board::Sq120(cell));
    }
}
