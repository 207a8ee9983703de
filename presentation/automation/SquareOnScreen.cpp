#include <stdexcept>
#include <string>
#include <vector>

#include "presentation/automation/SquareOnScreen.h"

#include "engine/Board.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "presentation/EventManager.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

namespace {

std::optional<glm::vec3> PieceAt(int sq120) {
    const Platform::GameObject* container = Platform::GameObject::Find("Pieces");
    if (container == nullptr)
        return std::nullopt;
    const Platform::Transform& t = container->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        const Platform::GameObject& child = t.GetChild(i).GetGameObject();
        int square = ChessEngine::Square::None;
        if (const auto* plain = child.GetComponent<Pieces::PieceWrapper1>())
            square = plain->Square;
        else if (const auto* character = child.GetComponent<Pieces::PieceWrapper>())
            square = character->Square;
        if (child.IsDestroyPending() || square != sq120)
            continue;
        // The body, not a trigger volume reaching beyond the square.
        const Platform::Collider* collider = nullptr;
        std::vector<Platform::Collider*> colliders;
        child.GetComponents(colliders);
        for (const Platform::Collider* c : colliders)
            if (!c->isTrigger && collider == nullptr)
                collider = c;
        // A body that lets touches through (the other side's, while a piece is selected) is
        // not what a person aims at: they touch the square itself.
        if (collider != nullptr && !collider->IsActiveAndEnabled())
            return std::nullopt;
        return child.GetTransform().TransformPoint(collider ? collider->center : glm::vec3(0.0f));
    }
    return std::nullopt;
}

}  // namespace

std::optional<glm::vec2> ScreenPointOfSquare(int cellNumber) {
    const glm::vec3 centre = SquareCentre(cellNumber);  // std::out_of_range off the board
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return std::nullopt;
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    const auto toScreen = [&](const glm::vec3& world) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world, width, height);
        return glm::vec2(screen.x, screen.y);
    };
    // The piece's body, then the square's centre, then other points of the square: the first
    // that a touch there would reach as this square (a character in front may hide the rest).
    std::vector<glm::vec3> candidates;
    if (const auto piece = PieceAt(ChessEngine::Board::Sq120(cellNumber)))
        candidates.push_back(*piece);
    candidates.push_back(centre);
    for (float dx : {1.4f, -1.4f, 0.0f, 0.7f, -0.7f})
        for (float dz : {0.0f, 1.4f, -1.4f, 0.7f, -0.7f})
            candidates.push_back(centre + glm::vec3(dx, 0.0f, dz));
    for (const glm::vec3& world : candidates) {
        const glm::vec2 point = toScreen(world);
        if (EventManager::RaycastCell(camera->ScreenPointToRay(point)) == cellNumber)
            return point;
    }
    return toScreen(candidates.front());
}

int CellFromLabel(const std::string& label) {
    if (label.size() != 2 || label[0] < 'a' || label[0] > 'h' || label[1] < '1' || label[1] > '8')
        throw std::invalid_argument("not a square: \"" + label + "\"");
    return (label[1] - '1') * 8 + (label[0] - 'a');
}

}  // namespace Assets::Project::Kestrix
