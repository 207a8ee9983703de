#pragma once
// A navigation agent that walks its object in a straight line on the ground plane (x and z; the
// height stays) towards its destination at its speed during physics steps, turns towards the walk
// and stops at the stopping distance. Arrival reads as: no path pending, remaining distance within
// the stopping distance, and either no path or zero velocity.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Platform {

class NavMeshAgent : public Component {
  public:
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value < 0.0f ? 0.0f : value; }
    float AngularSpeed() const { return angularSpeed; }  // degrees per second
    void SetAngularSpeed(float value) { angularSpeed = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value < 0.0f ? 0.0f : value; }
    bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }

    // Sets the walk target; the straight path is known at once, so nothing is ever pending.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 Destination() const { return destination; }
    void ResetPath();
    bool PathPending() const { return false; }
    bool HasPath() const { return hasPath; }
    // Ground-plane distance left to the destination (0 without a path).
    float RemainingDistance() const;
    glm::vec3 Velocity() const { return velocity; }
    bool IsStopped() const { return stopped; }
    void SetIsStopped(bool value);

    // One physics step of walking (called by the navigation system).
    void Step(float dt);

  protected:
    void Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;
    void OnEnabledChanged() override;

  private:
    float speed = 3.5f;
    float angularSpeed = 360.0f;
    float stoppingDistance = 0.0f;
    bool updateRotation = true;
    bool hasPath = false;
    bool stopped = false;
    glm::vec3 destination{0.0f};
    glm::vec3 velocity{0.0f};
};

}  // namespace Platform
