#pragma once
// Turn a character towards its side's viewpoint when it is created: FaceWhiteViewpoint towards
// "whileviewpoint", FaceBlackViewpoint (which also switches the navigation agent on) towards
// "blackviepoint". Characters stay upright: only the direction on the board plane counts.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"

namespace Assets::Project::Kestrix {

class FaceWhiteViewpoint : public Platform::Component {
  public:
    void Start() override;
    // Turns towards `opponentPlayer` by at most one degree per second of frame time, until it
    // looks at it within 0.01 degrees. Nothing starts it; it is there for the scene.
    Platform::Routine DoRotationAtTargetDirection(
        Platform::Ref<Platform::GameObject> opponentPlayer);
    void LaunchProjectile() {}
};

class FaceBlackViewpoint : public Platform::Component {
  public:
    void Start() override;
};

// Turns `object` at once to look along the board plane at the object named `viewpointName`.
void LookAtViewpoint(Platform::GameObject& object, const char* viewpointName);

}  // namespace Assets::Project::Kestrix
