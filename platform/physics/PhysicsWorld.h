#pragma once
// The runtime's physics: the live colliders, ray casts against them and the trigger contacts,
// recomputed every physics step. Enter and exit callbacks go to every component of both objects.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Registry.h"

namespace Platform {

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
};

enum class TriggerQuery { Ignore, Collide };

class PhysicsWorld {
  public:
    PhysicsWorld();
    void Add(Collider* c) { colliders.Add(c); }
    void Remove(Collider* c);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                      TriggerQuery triggers) const;
    void Step();
    std::size_t ContactCount() const { return contacts.size(); }

  private:
    struct Contact {
        Collider* a;  // the lower address of the two
        Collider* b;
        bool operator==(const Contact&) const = default;
        bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    static void Notify(Collider& a, Collider& b, bool enter);

    Registry<Collider> colliders;
    std::vector<Collider*> live;
    std::vector<WorldShape> shapes;
    std::vector<std::size_t> order;  // live colliders by the low x of their bounds
    std::vector<Contact> contacts;
    std::vector<Contact> next;
    std::vector<Contact> events;
};

struct Physics {
    // The nearest collider the ray hits within maxDistance on the layers of the mask. Disabled
    // colliders, inactive objects and (unless asked) trigger volumes are not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f,
                                             std::uint32_t layerMask = LayerMask::kAll,
                                             TriggerQuery triggers = TriggerQuery::Ignore);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        std::uint32_t layerMask = LayerMask::kAll,
                        TriggerQuery triggers = TriggerQuery::Ignore);
};

}  // namespace Platform
