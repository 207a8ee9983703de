#include "presentation/PlainBoardInput.h"

#include <cmath>

#include "engine/Board.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace Assets::Project::Kestrix {

using Assets::Project::ChessEngine::Board;

void PlainBoardInput::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("GameController"))
        controller = object->GetComponent<MatchController>();
}

void PlainBoardInput::Update() {
    // A press that no physics step of this frame saw is kept for the next step.
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != Platform::Time::FrameCount())
        waitingPress = Platform::Input::MousePosition();
}

void PlainBoardInput::FixedUpdate() {
    if (waitingPress) {
        const glm::vec2 press = *waitingPress;
        waitingPress.reset();
        HandleTouch(press);
        return;
    }
    const std::int64_t frame = Platform::Time::FrameCount();
    if (Platform::Input::GetMouseButtonDown(0) && handledFrame != frame) {
        handledFrame = frame;
        HandleTouch(Platform::Input::MousePosition());
    }
}

void PlainBoardInput::HandleTouch(const glm::vec2& screenPoint) {
    MatchController* match = controller.Get();
    if (blocked || match == nullptr || !match->TakesPersonInput())
        return;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return;
    const Platform::Ray ray = camera->ScreenPointToRay(screenPoint);
    const bool hitPiece =
        Platform::Physics::Raycast(ray, kTouchReach, Platform::LayerMask::GetMask("Pieces"))
            .has_value();
    if (hitPiece && match->SelectedPiece() == nullptr) {
        const int cell = RaycastCell(ray);
        if (MatchController::IsValidCell(cell))
            match->SelectPiece(Board::Sq120(cell));
    } else if (match->SelectedPiece() != nullptr) {
        const int cell = RaycastCell(ray);
        if (MatchController::IsValidCell(cell))
            match->DoMove(Board::Sq120(cell));
    }
}

int PlainBoardInput::CellOfPoint(const glm::vec3& point) {
    return CellAt(point.x, point.z);
}

int PlainBoardInput::RaycastCell(const Platform::Ray& ray) {
    const auto hit = Platform::Physics::Raycast(ray, kTouchReach);
    if (!hit)
        return -1;
    return CellOfPoint(hit->point);
}

}  // namespace Assets::Project::Kestrix
