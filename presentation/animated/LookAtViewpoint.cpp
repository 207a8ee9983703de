/*
 * Turns characters to face something, either at once or over many frames. The two Start methods
 * share one helper that looks a scene object up by name and snaps towards it. The coroutine
 * instead takes a small step each frame, reading both positions anew, until it is aligned or its
 * target is gone.
 */
#include "presentation/animated/LookAtViewpoint.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Assets::Project::Kestrix {

void LookAtViewpoint(Platform::GameObject& object, const char* viewpointName) {
    const Platform::GameObject* point = Platform::GameObject::Find(viewpointName);
    if (point == nullptr)
        return;
    Platform::Transform& t = object.GetTransform();
    const glm::vec3 at = point->GetTransform().Position();
    // Aiming at the object's own height keeps it from tilting, however high the viewpoint stands.
    t.LookAt({at.x, t.Position().y, at.z});
}

void FaceWhiteViewpoint::Start() {
    LookAtViewpoint(GetGameObject(), "whileviewpoint");
}

Platform::Routine FaceWhiteViewpoint::DoRotationAtTargetDirection(
    Platform::Ref<Platform::GameObject> opponentPlayer) {
    for (;;) {
        const Platform::GameObject* target = opponentPlayer.Get();
        if (target == nullptr)
            co_return;
        Platform::Log::Write("do rotation");
        Platform::Transform& t = GetTransform();
        glm::vec3 direction = target->GetTransform().Position() - t.Position();
        // A direction of almost no length cannot be normalized.
        if (glm::dot(direction, direction) < 1e-8f)
            co_return;
        const glm::quat wanted = Platform::LookRotation(glm::normalize(direction));
        const glm::quat now = t.Rotation();
        // q and -q are the same rotation, hence abs; min keeps rounding from pushing acos out of
        // its domain.
        const float angle =
            glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(now, wanted)))));
        if (angle <= 0.01f)
            co_return;
        const float step = Platform::Time::DeltaTime();
        // The fraction step / angle makes the speed constant: 90 degrees left and a 0.02 s frame
        // give 0.02 / 90, a turn of 0.02 degrees.
        t.SetRotation(glm::slerp(now, wanted, std::min(1.0f, step / angle)));
        co_await Platform::NextFrame{};
    }
}

void FaceBlackViewpoint::Start() {
    if (auto* agent = GetComponent<Platform::NavMeshAgent>())
        agent->SetEnabled(true);
    LookAtViewpoint(GetGameObject(), "blackviepoint");
}

}  // namespace Assets::Project::Kestrix
