/*
 * Keeps the registered colliders, finds the nearest one along a ray and reports when pairs
 * involving a trigger start or stop touching. Step rebuilds the world shapes, collects the
 * touching pairs, compares them with those of the previous step and sends the differences through
 * Notify. Both contact lists must stay sorted with one fixed order inside a pair, since the
 * comparison is a sorted set difference. Raycast uses the current transforms and does not depend
 * on Step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

// Room reserved up front, so steps that stay within these counts do not reallocate the lists.
PhysicsWorld::PhysicsWorld() {
    live.reserve(256);
    shapes.reserve(256);
    order.reserve(256);
    contacts.reserve(256);
    next.reserve(256);
    events.reserve(64);
}

void PhysicsWorld::Remove(Collider* c) {
    colliders.Remove(c);
    // Contacts hold raw pointers, so those of a removed collider must go before the next Step
    // compares them. Erasing keeps the rest in sorted order.
    std::erase_if(contacts, [c](const Contact& k) { return k.a == c || k.b == c; });
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance,
                                                std::uint32_t layerMask,
                                                TriggerQuery triggers) const {
    std::optional<RaycastHit> best;
    float bestDistance = maxDistance;
    for (Collider* c : colliders.Items()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (c->isTrigger && triggers == TriggerQuery::Ignore)
            continue;
        GameObject& object = c->GetGameObject();
        // Each layer is one bit, so layer 3 is tested against mask value 8. The layer has to be
        // within 0..31 for the shift to be valid.
        if ((layerMask & (1u << object.Layer())) == 0)
            continue;
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        // The best distance so far serves as the limit for the next collider, so farther ones drop
        // out early. At an equal distance the later collider in the list wins.
        if (!c->IntersectRay(ray, bestDistance, distance, normal) || distance > bestDistance)
            continue;
        bestDistance = distance;
        best = RaycastHit{ray.GetPoint(distance), normal, distance, c, &object,
                          &object.GetTransform()};
    }
    return best;
}

void PhysicsWorld::Step() {
    live.clear();
    shapes.clear();
    for (Collider* c : colliders.Items()) {
        if (!c->IsActiveAndEnabled())
            continue;
        live.push_back(c);
        // live and shapes share their indices; the sort below therefore moves indices and leaves
        // both arrays alone.
        shapes.push_back(c->ComputeWorldShape());
    }
    next.clear();
    const std::size_t n = live.size();
    // Sweep along x: a pair whose bounds do not meet on x cannot touch, so each collider is
    // tested only against those starting before its bounds end.
    order.clear();
    for (std::size_t i = 0; i < n; ++i)
        order.push_back(i);
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return shapes[a].aabbMin.x < shapes[b].aabbMin.x;
    });
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t i = order[p];
        for (std::size_t q = p + 1; q < n; ++q) {
            const std::size_t j = order[q];
            // Starts are in ascending order, so once one lies past the end of i, so do the rest.
            // If i ends at x = 3 and the next starts at 3.5, the inner loop stops.
            if (shapes[j].aabbMin.x > shapes[i].aabbMax.x)
                break;
            if (!live[i]->isTrigger && !live[j]->isTrigger)
                continue;
            if (&live[i]->GetGameObject() == &live[j]->GetGameObject())
                continue;
            if (!ShapesOverlap(shapes[i], shapes[j]))
                continue;
            // Ordering by address gives a pair the same form whichever collider the sweep meets
            // first; otherwise a lasting contact could look like an exit plus an enter.
            next.push_back(live[i] < live[j] ? Contact{live[i], live[j]}
                                             : Contact{live[j], live[i]});
        }
    }
    std::sort(next.begin(), next.end());

    // Exits: contacts that ended while both colliders still take part (a collider switched off or
    // destroyed simply leaves its contacts, without a call).
    events.clear();
    std::set_difference(contacts.begin(), contacts.end(), next.begin(), next.end(),
                        std::back_inserter(events));
    auto isLive = [&](const Collider* c) {
        return std::find(live.begin(), live.end(), c) != live.end();
    };
    std::erase_if(events, [&](const Contact& k) { return !isLive(k.a) || !isLive(k.b); });
    // Exits come first in events and enters follow. With old contacts {P, Q} and new ones {Q, R},
    // events is {P, R} and exits is 1, so P ended and R began.
    const std::size_t exits = events.size();
    std::set_difference(next.begin(), next.end(), contacts.begin(), contacts.end(),
                        std::back_inserter(events));
    // Swapped before the callbacks run, so a Remove called from one of them edits the new contact
    // list.
    contacts.swap(next);

    for (std::size_t i = 0; i < events.size(); ++i) {
        const Contact k = events[i];
        const bool enter = i >= exits;
        Notify(*k.a, *k.b, enter);
        Notify(*k.b, *k.a, enter);
    }
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter) {
    GameObject& object = self.GetGameObject();
    // Checked for each call, because an earlier callback in the same step may have destroyed a
    // collider or deactivated the object.
    if (!self.IsAlive() || !other.IsAlive() || !object.ActiveInHierarchy())
        return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!c.IsAlive())
            continue;
        if (enter)
            c.OnTriggerEnter(other);
        else
            c.OnTriggerExit(other);
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask, TriggerQuery triggers) {
    return Runtime::Current().Physics().Raycast(ray, maxDistance, layerMask, triggers);
}

// On a miss, hit keeps whatever the caller had in it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      TriggerQuery triggers) {
    const auto result = Raycast(ray, maxDistance, layerMask, triggers);
    if (result)
        hit = *result;
    return result.has_value();
}

}  // namespace Platform
