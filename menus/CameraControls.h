#pragma once
// The game scenes' two views and the tilt of the active one.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Menus {

// Switches between the camera objects "Cam1" and "Cam2"; the first press shows "Cam2".
class SwitchCamera : public Platform::Component {
  public:
    Platform::Ref<Platform::GameObject> cam1;
    Platform::Ref<Platform::GameObject> cam2;
    bool showsSecondCamera = false;

    void Start() override;
    void Switch();
};

// Tilts the active camera ("Cam2" when both are active) through its animator's "up" and "down"
// parameters: presses cycle tilted up, tilted down, level.
class CameraTiltButton : public Platform::Component {
  public:
    Platform::Ref<Platform::GameObject> activeCamera;
    Platform::Ref<Platform::Animator> activeAnimator;
    std::int32_t nextTilt = 0;  // 0 tilts up, 1 down, 2 back to level

    void Update() override;
    void Press();
};

// Eases its camera round the point it looks at, up or down, towards the tilt its animator's
// "up" / "down" parameters ask for, so a tilt moves smoothly and the board stays in view. It sits
// on the camera object beside the animator.
class CameraTilt : public Platform::Component {
  public:
    glm::vec3 pivot{0.0f};       // the point the camera keeps looking at
    float upDegrees = 18.0f;     // "up": the camera climbs towards a view from above
    float downDegrees = -14.0f;  // "down": it sinks towards a flatter view along the board
    float degreesPerSecond = 45.0f;

    float CurrentOffset() const { return offset; }
    float TargetOffset() const;
    // The untilted arm, from the pivot to the camera (before the first Start: where it is now).
    glm::vec3 BaseArm();
    // The arm `base` turned `offsetDegrees` up (or down) round the pivot, kept short of straight
    // above and of the ground.
    static glm::vec3 TiltedArm(const glm::vec3& base, float offsetDegrees);
    // Moves the camera along its arm to `length` from the pivot, keeping its tilt and the point it
    // looks at: how a screen of another shape gets the whole board in view.
    void SetArmLength(float length);
    // A new untilted arm (another height over the board), keeping the current tilt.
    void SetBaseArm(const glm::vec3& arm);

    void Start() override;
    void Update() override;

  private:
    void Place();

    Platform::Ref<Platform::Animator> animator;
    float offset = 0.0f;
    bool armKnown = false;
    glm::vec3 baseArm{0.0f};  // from the pivot to the camera, untilted
};

}  // namespace Menus
