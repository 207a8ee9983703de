#pragma once
// Colliders: a box, a sphere or a capsule around the object's transform. They are what ray casts
// hit and what trigger volumes touch. `isTrigger` makes the collider a trigger volume; a disabled
// collider (or one on an inactive object) takes part in nothing.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Ray.h"

namespace Platform {

// A collider in world space, computed once per physics step.
struct WorldShape {
    enum class Kind { Box, Capsule } kind = Kind::Box;  // spheres are capsules of zero length
    glm::mat4 toWorld{1.0f};  // box: local unit frame (rotation, scale) at the centre
    glm::mat4 toLocal{1.0f};
    glm::vec3 halfExtents{0.5f};  // box, in the box frame
    glm::vec3 a{0.0f}, b{0.0f};   // capsule segment, world
    float radius = 0.0f;          // capsule, world
    glm::vec3 aabbMin{0.0f}, aabbMax{0.0f};
};

class Collider : public Component {
  public:
    glm::vec3 center{0.0f};
    bool isTrigger = false;

    // The shape in world space at the object's current transform.
    virtual WorldShape ComputeWorldShape() const = 0;
    // Distance along the ray to this collider, if it is hit within maxDistance.
    bool IntersectRay(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const;

  protected:
    void Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;
};

class BoxCollider : public Collider {
  public:
    glm::vec3 size{1.0f};
    WorldShape ComputeWorldShape() const override;
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    WorldShape ComputeWorldShape() const override;
};

class CapsuleCollider : public Collider {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    Axis direction = Axis::Y;
    WorldShape ComputeWorldShape() const override;
};

// Intersection tests on world shapes (used by physics and by tests).
bool RayShape(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance,
              glm::vec3& normal);
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace Platform
