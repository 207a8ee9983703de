/*
 * Pins one object's rotation every frame and sets another's local scale to 2 once.
 */
#include "presentation/animated/sound/UprightComponents.h"

#include "platform/core/Transform.h"

void aa::Update() {
    GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
}

void aa1::Start() {
    if (Platform::GameObject* target = aa.Get())
        target->GetTransform().SetLocalScale(glm::vec3(2.0f));
}
