#include "presentation/PieceGlide.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"

namespace Assets::Project::Kestrix {

void PieceGlide::Update() {
    auto* renderer = GetGameObject().GetComponent<Platform::MeshRenderer>();
    if (renderer == nullptr)
        return;
    const glm::vec3 position = GetTransform().Position();
    if (!placed) {
        // Where the piece was first put counts as where it stands: a new piece does not slide in.
        placed = true;
        lastPosition = position;
        return;
    }
    if (position != lastPosition) {
        glm::vec3 jump = position - lastPosition;
        jump.y = 0.0f;
        // Start from what is drawn now, so a second move during a slide goes on from there.
        startOffset = renderer->drawOffset - jump;
        lastPosition = position;
        elapsed = 0.0f;
        gliding = true;
    }
    if (!gliding)
        return;
    elapsed += Platform::Time::DeltaTime();
    const float f = seconds > 0.0f ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
    const float eased = 1.0f - (1.0f - f) * (1.0f - f);
    renderer->drawOffset = startOffset * (1.0f - eased);
    if (f >= 1.0f) {
        renderer->drawOffset = glm::vec3(0.0f);
        gliding = false;
    }
}

}  // namespace Assets::Project::Kestrix
