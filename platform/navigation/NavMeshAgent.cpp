#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {
glm::vec2 Ground(const glm::vec3& v) {
    return {v.x, v.z};
}
constexpr float kArrived = 1e-4f;
}  // namespace

void NavMeshAgent::Attach(Runtime& runtime) {
    runtime.Navigation().Add(this);
}
void NavMeshAgent::Detach(Runtime& runtime) {
    runtime.Navigation().Remove(this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    destination = target;
    hasPath = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath = false;
    velocity = glm::vec3(0.0f);
}

void NavMeshAgent::SetIsStopped(bool value) {
    stopped = value;
    if (stopped)
        velocity = glm::vec3(0.0f);
}

void NavMeshAgent::OnEnabledChanged() {
    // A switched-off agent forgets its path, as an agent taken off the mesh does.
    if (!Enabled())
        ResetPath();
}

float NavMeshAgent::RemainingDistance() const {
    if (!hasPath)
        return 0.0f;
    return glm::length(Ground(destination) - Ground(GetTransform().Position()));
}

void NavMeshAgent::Step(float dt) {
    if (!hasPath) {
        velocity = glm::vec3(0.0f);
        return;
    }
    Transform& t = GetTransform();
    const glm::vec3 position = t.Position();
    const glm::vec2 toTarget = Ground(destination) - Ground(position);
    const float remaining = glm::length(toTarget);
    if (remaining <= stoppingDistance || remaining <= kArrived || stopped || speed <= 0.0f) {
        velocity = glm::vec3(0.0f);
        if (remaining <= kArrived)
            hasPath = false;  // standing on the destination itself
        return;
    }
    const glm::vec2 dir = toTarget / remaining;
    // The last step ends a little inside the stopping distance, so the remaining distance reads
    // as within it despite rounding (else an arrival check could wait for ever).
    const float travel = std::min(speed * dt, remaining - stoppingDistance + 0.5f * kArrived);
    t.SetPosition(position + glm::vec3(dir.x, 0.0f, dir.y) * travel);
    velocity = remaining - travel <= stoppingDistance || remaining - travel <= kArrived
                   ? glm::vec3(0.0f)
                   : glm::vec3(dir.x, 0.0f, dir.y) * speed;
    if (updateRotation) {
        // Turn about the vertical axis towards the walking direction, at most angularSpeed.
        const glm::quat target = glm::angleAxis(std::atan2(dir.x, dir.y), glm::vec3(0, 1, 0));
        const glm::quat current = t.Rotation();
        glm::quat delta = glm::normalize(glm::inverse(current) * target);
        if (delta.w < 0.0f)
            delta = -delta;
        const float angle = glm::degrees(2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f)));
        const float maxTurn = angularSpeed * dt;
        if (angle <= maxTurn || angle < 1e-3f)
            t.SetRotation(target);
        else
            t.SetRotation(glm::slerp(current, target, maxTurn / angle));
    }
}

}  // namespace Platform
