#include <stdexcept>
#include <string>
#include <vector>

#include "presentation/automation/SquareOnScreen.h"

#include "engine/Board.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "presentation/PieceWrappers.h"
#include "presentation/PlainBoardInput.h"
#include "presentation/animated/AnimatedBoardInput.h"

namespace Assets::Project::Kestrix {

namespace {

// Points of the body of the piece standing on the square, middle first, then higher up (what
// shows over a piece in front) and to the sides; none when there is no piece or its body lets
// touches through (the other side's, while a piece is selected: a person touches the square).
std::vector<glm::vec3> BodyPoints(int sq120) {
    std::vector<glm::vec3> points;
    const Platform::GameObject* container = Platform::GameObject::Find("Pieces");
    if (container == nullptr)
        return points;
    const Platform::Transform& t = container->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        const Platform::GameObject& child = t.GetChild(i).GetGameObject();
        int square = ChessEngine::ToInt(ChessEngine::Square::None);
        if (const auto* plain = child.GetComponent<Pieces::PlainPieceWrapper>())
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
        if (collider != nullptr && !collider->IsActiveAndEnabled())
            return points;
        const Platform::Transform& body = child.GetTransform();
        const glm::vec3 middle = collider ? collider->center : glm::vec3(0.0f);
        float height = 0.0f, radius = 0.0f;
        if (const auto* capsule = dynamic_cast<const Platform::CapsuleCollider*>(collider)) {
            height = capsule->height;
            radius = capsule->radius;
        }
        for (float up : {0.0f, 0.25f, 0.4f, 0.15f, -0.2f})
            for (float side : {0.0f, 0.5f, -0.5f})
                points.push_back(
                    body.TransformPoint(middle + glm::vec3(side * radius, up * height, 0.0f)));
        return points;
    }
    return points;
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
    // The board input of the animated scenes takes a touch for the square its board point lies
    // on, so the square's centre always names the square there.
    if (const Platform::GameObject* input = Platform::GameObject::Find("EventManager");
        input != nullptr && input->GetComponent<AnimatedBoardInput>() != nullptr)
        return toScreen(centre);
    // The piece's body, then the square's centre, then other points of the square: the first
    // that a touch there would reach as this square (a character in front may hide the rest).
    std::vector<glm::vec3> candidates = BodyPoints(ChessEngine::Board::Sq120(cellNumber));
    const std::size_t bodyPoints = candidates.size();
    candidates.push_back(centre);
    for (float dx : {1.4f, -1.4f, 0.0f, 0.7f, -0.7f})
        for (float dz : {0.0f, 1.4f, -1.4f, 0.7f, -0.7f})
            candidates.push_back(centre + glm::vec3(dx, 0.0f, dz));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const glm::vec2 point = toScreen(candidates[i]);
        const Platform::Ray ray = camera->ScreenPointToRay(point);
        if (i < bodyPoints &&
            !Platform::Physics::Raycast(ray, kTouchReach, Platform::LayerMask::GetMask("Pieces")))
            continue;  // passes the piece by
        if (PlainBoardInput::RaycastCell(ray) == cellNumber)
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
