/*
 * Creates the two objects that light and show a scene: a tagged camera, placed and aimed by the
 * caller, and a light with a fixed place and direction.
 */
#include "content/scenes/SceneCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"

namespace Content {

void BuildCameraAndLight(const CameraPlacement& placement) {
    Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<Platform::Camera>();
    lens.fieldOfView = 45.0f;
    lens.clearColor = {0.10f, 0.12f, 0.16f, 1.0f};
    camera.GetTransform().SetPosition(placement.position);
    camera.GetTransform().LookAt(placement.lookAt);

    Platform::GameObject& light = Platform::GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().SetPosition({20.0f, 40.0f, -10.0f});
    // LookAt takes a point, so the direction (-0.5, -1, 0.35) is added to the position set above;
    // change both together.
    light.GetTransform().LookAt(glm::vec3(20.0f, 40.0f, -10.0f) + glm::vec3(-0.5f, -1.0f, 0.35f));
}

}  // namespace Content
