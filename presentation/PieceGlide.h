#pragma once
// A plain piece slides to its new square instead of jumping: when its object is moved, what is
// drawn starts where the piece was and eases to where it is now over `seconds`. The object, its
// collider and its square change at once; only the picture follows.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

class PieceGlide : public Platform::Component {
  public:
    float seconds = 0.2f;

    void Update() override;
    bool IsGliding() const { return gliding; }

  private:
    bool placed = false;
    bool gliding = false;
    glm::vec3 lastPosition{0.0f};
    glm::vec3 startOffset{0.0f};
    float elapsed = 0.0f;
};

}  // namespace Assets::Project::Kestrix
