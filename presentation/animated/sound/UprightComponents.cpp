/*
 * Resets one object's rotation every frame, and at start sets another's local scale to 2 on each
 * axis.
 */
#include "presentation/animated/sound/UprightComponents.h"

#include "platform/core/Transform.h"

namespace Assets::Project::Kestrix {

void LieFlat::Update() {
    GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
}

void DoubleSizeOnStart::Start() {
    if (Platform::GameObject* o = target.Get())
        o->GetTransform().SetLocalScale(glm::vec3(2.0f));
}

}  // namespace Assets::Project::Kestrix
