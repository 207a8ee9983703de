/*
 * Finds the main camera and converts between world space and screen pixels. The view and
 * projection matrices are built on demand from the transform and the lens fields, and both screen
 * conversions use their product, one inverted and one directly, so picking agrees with what is
 * drawn.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

Camera* Camera::Main() {
    for (Camera* c : Runtime::Current().Rendering().cameras.Items())
        if (c->IsActiveAndEnabled() && c->GetGameObject().CompareTag("MainCamera"))
            return c;
    return nullptr;
}

glm::mat4 Camera::ViewMatrix() const {
    // Camera space of the renderer looks down -Z with +X right: flip the forward axis.
    const Transform& t = GetTransform();
    // Built from position and rotation only, so scale on the object does not distort the view. For
    // a camera at the origin without rotation, a point at (0, 0, 5) ends up at (0, 0, -5), in
    // front of the renderer's camera.
    const glm::mat4 rigid =
        glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const Runtime& r = Runtime::Current();
    return ScreenPointToRay(screenPoint, r.ScreenWidth(), r.ScreenHeight());
}

Ray Camera::ScreenPointToRay(const glm::vec2& p, int width, int height) const {
    // A size of zero or less counts as 1, which avoids dividing by zero.
    const float w = static_cast<float>(width > 0 ? width : 1);
    const float h = static_cast<float>(height > 0 ? height : 1);
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix(w / h) * ViewMatrix());
    // Pixels map to -1..1: on an 800 by 600 screen, (400, 300) gives (0, 0) and (800, 600) gives
    // (1, 1).
    const glm::vec2 ndc(2.0f * p.x / w - 1.0f, 2.0f * p.y / h - 1.0f);
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    // The ray starts on the near plane, so hit distances are counted from there and not from the
    // camera's position.
    return Ray(a, b - a);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, int width, int height) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const glm::vec4 clip = ProjectionMatrix(w / h) * ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // clip.w is the depth along the camera's forward axis in world units; a negative value means
    // that the point is behind the camera.
    return {(ndc.x + 1.0f) * 0.5f * w, (ndc.y + 1.0f) * 0.5f * h, clip.w};
}

}  // namespace Platform
