/*
 * A press becomes a ray from the main camera, and the ray becomes a square. OnPress chooses
 * between selecting and moving by whether the match already has a selected piece, and the match
 * decides what the square means. Points are mapped by x and z alone, so height plays no part.
 */
#include "presentation/PlainBoardInput.h"

#include <cmath>

#include "engine/Board.h"
#include "match/MatchController.h"
#include "match/SquareGeometry.h"
#include "platform/core/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace Assets::Project::Kestrix {

using Assets::Project::ChessEngine::Board;

void PlainBoardInput::OnPress(const glm::vec2& screenPoint) {
    MatchController* match = Match();
    if (Blocked() || match == nullptr || !match->TakesPersonInput())
        return;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return;
    const Platform::Ray ray = camera->ScreenPointToRay(screenPoint);
    const bool hitPiece =
        Platform::Physics::Raycast(ray, kTouchReach, Platform::LayerMask::GetMask("Pieces"))
            .has_value();
    // This first ray sees just the \"Pieces\" layer and answers yes or no; RaycastCell then casts
    // again without a mask, so the square comes from the nearest collider of any layer.
    if (hitPiece && match->SelectedPiece() == nullptr) {
        const int cell = RaycastCell(ray);
        if (MatchController::IsValidCell(cell))
            match->SelectPiece(Board::Sq120(cell));
    } else if (match->SelectedPiece() != nullptr) {
        const int cell = RaycastCell(ray);
        // A touch on another piece also arrives here as a target while one is selected.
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
