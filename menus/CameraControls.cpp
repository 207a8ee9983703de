/*
 * Toggles which of two cameras is active, and tilts a camera round a fixed point. The tilt button
 * and the moving camera share no variable: the button only sets the "up" and "down" bools on an
 * animator, and CameraTilt reads the bools of the animator on its own object every frame. Each
 * camera position is computed from the untilted arm plus the current offset, so that arm must be
 * captured before the first tilt moves the camera.
 */
#include "menus/CameraControls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Menus {

namespace {

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool value) {
    if (Platform::GameObject* o = object.Get())
        o->SetActive(value);
}

}  // namespace

void SwitchCamera::Start() {
    SetActive(cam1, true);
    SetActive(cam2, false);
}

void SwitchCamera::Switch() {
    if (showsSecondCamera) {
        SetActive(cam1, true);
        SetActive(cam2, false);
    } else {
        SetActive(cam1, false);
        SetActive(cam2, true);
    }
    showsSecondCamera = !showsSecondCamera;
}

void CameraTiltButton::Update() {
    // Find looks at active objects only, so a switched-off camera is never taken.
    if (Platform::GameObject* cam = Platform::GameObject::Find("Cam1")) {
        activeCamera = cam;
        activeAnimator = cam->GetComponent<Platform::Animator>();
    }
    if (Platform::GameObject* cam = Platform::GameObject::Find("Cam2")) {
        activeCamera = cam;
        activeAnimator = cam->GetComponent<Platform::Animator>();
    }
}

void CameraTiltButton::Press() {
    // The counter moves on even without an animator; taking 2 leaves it at 3 until the default
    // branch puts it back to 0.
    const std::int32_t taken = nextTilt++;
    Platform::Animator* animator = activeAnimator.Get();
    switch (taken) {
        case 0:
            if (animator != nullptr) {
                animator->SetBool("down", false);
                animator->SetBool("up", true);
            }
            break;
        case 1:
            if (animator != nullptr) {
                // "up" has to be cleared here, because TargetOffset tests it first and a leftover
                // "up" would win over "down".
                animator->SetBool("up", false);
                animator->SetBool("down", true);
            }
            break;
        default:
            if (animator != nullptr) {
                animator->SetBool("up", false);
                animator->SetBool("down", false);
            }
            nextTilt = 0;
            break;
    }
}

float CameraTilt::TargetOffset() const {
    const Platform::Animator* a = animator.Get();
    if (a == nullptr)
        return 0.0f;
    if (a->GetBool("up"))
        return upDegrees;
    if (a->GetBool("down"))
        return downDegrees;
    return 0.0f;
}

void CameraTilt::Start() {
    animator = GetComponent<Platform::Animator>();
    BaseArm();
}

glm::vec3 CameraTilt::BaseArm() {
    // Captured once only: measuring again during a tilt would take the tilted arm as the base, and
    // tilts would add up.
    if (!armKnown) {
        baseArm = GetTransform().Position() - pivot;
        armKnown = true;
    }
    return baseArm;
}

glm::vec3 CameraTilt::TiltedArm(const glm::vec3& base, float offsetDegrees) {
    // Elevation of the arm above the ground plane, changed by the offset and kept short of
    // straight above (where "look at" loses its up direction) and of the ground.
    const glm::vec2 flat(base.x, base.z);
    const float ground = glm::length(flat);
    const float length = glm::length(base);
    // An arm with no ground part has no compass direction to keep, and dividing by `ground` would
    // fail, so it comes back unchanged.
    if (length <= 0.0f || ground <= 0.0f)
        return base;
    // Arm (0, 10, 10) has elevation 45 degrees; an offset of 18 makes it 63, giving about (0,
    // 12.6, 6.4) at the same length. From 75 degrees it would stop at 85.
    const float elevation = std::clamp(std::atan2(base.y, ground) + glm::radians(offsetDegrees),
                                       glm::radians(5.0f), glm::radians(85.0f));
    const glm::vec2 along = flat / ground * (length * std::cos(elevation));
    return {along.x, length * std::sin(elevation), along.y};
}

void CameraTilt::SetArmLength(float length) {
    const glm::vec3 base = BaseArm();
    const float current = glm::length(base);
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (current <= 0.0f || !(length > 0.0f))
        return;
    baseArm = base * (length / current);
    Place();
}

void CameraTilt::SetBaseArm(const glm::vec3& arm) {
    if (!(glm::length(arm) > 0.0f))
        return;
    baseArm = arm;
    armKnown = true;
    Place();
}

void CameraTilt::Place() {
    Platform::Transform& t = GetTransform();
    // The position comes first, since the direction to the pivot depends on it.
    t.SetPosition(pivot + TiltedArm(baseArm, offset));
    t.LookAt(pivot);
}

void CameraTilt::Update() {
    const float target = TargetOffset();
    if (offset == target)
        return;
    const float step = degreesPerSecond * Platform::Time::DeltaTime();
    // min and max land exactly on the target, which lets the equality test above end the movement.
    // At 45 degrees per second, level to 18 takes 0.4 s.
    offset = target > offset ? std::min(target, offset + step) : std::max(target, offset - step);
    BaseArm();
    Place();
}

}  // namespace Menus
