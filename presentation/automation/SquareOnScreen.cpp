#include <stdexcept>
#include <string>

#include "presentation/automation/SquareOnScreen.h"

#include "engine/Board.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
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
        const auto* wrapper = child.GetComponent<Pieces::PieceWrapper1>();
        if (child.IsDestroyPending() || wrapper == nullptr || wrapper->Square != sq120)
            continue;
        const auto* collider = child.GetComponent<Platform::Collider>();
        return child.GetTransform().TransformPoint(collider ? collider->center : glm::vec3(0.0f));
    }
    return std::nullopt;
}

}  // namespace

std::optional<glm::vec2> ScreenPointOfSquare(int cellNumber) {
    glm::vec3 world = SquareCentre(cellNumber);  // std::out_of_range off the board
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return std::nullopt;
    if (const auto piece = PieceAt(ChessEngine::Board::Sq120(cellNumber)))
        world = *piece;
    const glm::vec3 screen =
        camera->WorldToScreenPoint(world, Platform::Screen::Width(), Platform::Screen::Height());
    return glm::vec2(screen.x, screen.y);
}

int CellFromLabel(const std::string& label) {
    if (label.size() != 2 || label[0] < 'a' || label[0] > 'h' || label[1] < '1' || label[1] > '8')
        throw std::invalid_argument("not a square: \"" + label + "\"");
    return (label[1] - '1') * 8 + (label[0] - 'a');
}

}  // namespace Assets::Project::Kestrix
