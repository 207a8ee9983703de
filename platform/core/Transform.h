#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// Axes follow the convention the scenes are written in: +X right, +Y up, +Z forward, with the
// camera seeing its own +X on the right of the screen (a left-handed view, see render/Camera.h).
#include <cstddef>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner(&owner) {}

    GameObject& GetGameObject() const { return *owner; }

    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p) { localPosition = p; }
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q) { localRotation = glm::normalize(q); }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s) { localScale = s; }
    glm::vec3 LocalEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;  // world
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;  // world
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;                  // world, degrees
    void SetEulerAngles(const glm::vec3& degrees);  // world, degrees
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;

    // Turns the object so that its forward axis points at `target`, keeping `worldUp` up.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    // Hierarchy: the parent's transform (null for a root) and the ordered children.
    Transform* Parent() const;
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;  // std::out_of_range past the end
    Transform* Find(const std::string& childName) const;
    // Moves the object under `parent` (null: to the root of its scene). With worldPositionStays
    // the world position, rotation and scale are kept, otherwise the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t SiblingIndex() const;

  private:
    GameObject* owner;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

// The rotation whose forward (+Z) axis is `forward` and whose up is as near `up` as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
glm::quat EulerRotation(
    const glm::vec3& degrees);                // applied Z, then X, then Y, as the scenes expect
glm::vec3 ToEulerAngles(const glm::quat& q);  // degrees in [0, 360)

}  // namespace Platform
