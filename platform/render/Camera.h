#pragma once
// A perspective camera looking along its object's forward (+Z) axis, with its object's +X on the
// right of the screen and +Y up: the view the scenes are laid out for. That view mirrors the x
// axis of the renderer's right-handed clip space, so triangles counter-clockwise seen from outside
// appear clockwise on the screen (CameraView::frontFaceClockwise tells the renderer so).
// The main camera is the first active camera on an object tagged "MainCamera".
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Ray.h"

namespace Platform {

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 clearColor{0.08f, 0.09f, 0.12f, 1.0f};

    static Camera* Main();

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // A ray from the camera through a screen point (pixels, origin at the bottom-left), for the
    // current screen size.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    Ray ScreenPointToRay(const glm::vec2& screenPoint, int screenWidth, int screenHeight) const;
    // The screen point (pixels, bottom-left origin) of a world position, and its depth.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, int screenWidth, int screenHeight) const;

  protected:
    void Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;
};

}  // namespace Platform
