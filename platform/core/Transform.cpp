/*
 * Stores only local position, rotation and scale, and derives world values on each call by
 * recursing through the parents, so there is no cache to invalidate. The world setters go the
 * other way and express the given value in the parent's space before storing it. The tree itself
 * lives in the owning GameObjects: a parent, or the scene for a root, holds each object by
 * unique_ptr, and SetParent moves that ownership.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/runtime/Scene.h"

namespace Platform {

namespace {
constexpr float kDegrees = 57.29577951308232f;

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    if (r >= 360.0f - 1e-4f)
        r = 0.0f;
    return r;
}
}  // namespace

glm::quat EulerRotation(const glm::vec3& degrees) {
    const glm::vec3 r = degrees / kDegrees;
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 ToEulerAngles(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[column][row]; for R = Ry * Rx * Rz: R(1,2) = -sin x, R(0,2) = sin y cos x, R(2,2) = cos y
    // cos x, R(1,0) = cos x sin z, R(1,1) = cos x cos z.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // With x near 90 or -90 degrees cos x is almost zero, so these atan2 calls would work on
    // rounding noise. Yaw and roll then turn about the same line, and z stays 0.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kDegrees), Wrap360(y * kDegrees), Wrap360(z * kDegrees)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f)
        return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / length;
    // The cross product vanishes when up is parallel to forward, so another axis stands in. For
    // forward and up both (0, 1, 0), the X axis is used and right becomes (0, 0, 1).
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f)
        right = glm::cross(glm::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::vec3 Transform::LocalEulerAngles() const {
    return ToEulerAngles(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = EulerRotation(degrees);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // A point is scaled first, then rotated, then moved; the parent's matrix goes on the left so
    // that it applies last.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    m = glm::scale(m, localScale);
    if (const Transform* p = Parent())
        return p->LocalToWorldMatrix() * m;
    return m;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::Position() const {
    if (const Transform* p = Parent())
        return p->TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    if (const Transform* p = Parent())
        localPosition = glm::vec3(p->WorldToLocalMatrix() * glm::vec4(world, 1.0f));
    else
        localPosition = world;
}

glm::quat Transform::Rotation() const {
    if (const Transform* p = Parent())
        return p->Rotation() * localRotation;
    return localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // Solves parent * local = world for local; normalizing keeps rounding errors from building up.
    if (const Transform* p = Parent())
        localRotation = glm::normalize(glm::inverse(p->Rotation()) * world);
    else
        localRotation = glm::normalize(world);
}

glm::vec3 Transform::EulerAngles() const {
    return ToEulerAngles(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerRotation(degrees));
}

glm::vec3 Transform::LossyScale() const {
    if (const Transform* p = Parent())
        return p->LossyScale() * localScale;
    return localScale;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - Position();
    if (glm::length(direction) < 1e-6f)
        return;
    SetRotation(LookRotation(direction, worldUp));
}

Transform* Transform::Parent() const {
    return owner->parent ? &owner->parent->transform : nullptr;
}

std::size_t Transform::ChildCount() const {
    return owner->children.size();
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= owner->children.size())
        throw std::out_of_range("Transform child index out of bounds");
    return owner->children[index]->transform;
}

Transform* Transform::Find(const std::string& childName) const {
    for (const auto& child : owner->children)
        if (child->Name() == childName)
            return &child->transform;
    return nullptr;
}

std::size_t Transform::SiblingIndex() const {
    // An object with neither parent nor scene searches its own children, where it cannot be found,
    // so its index is 0.
    const auto& list = owner->parent ? owner->parent->children
                                     : (owner->scene ? owner->scene->roots : owner->children);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner)
            return i;
    return 0;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* const self = owner;
    GameObject* const target = newParent ? newParent->owner : nullptr;
    if (target == self->parent)
        return;
    // Walks from the new parent up to its root. Meeting this object there, even as the new parent
    // itself, would mean a cycle in which the recursive world getters never end.
    for (const GameObject* p = target; p != nullptr; p = p->parent)
        if (p == self)
            throw std::invalid_argument("an object cannot become its own descendant");
    if (target != nullptr && target->runtime != self->runtime)
        throw std::logic_error("SetParent between a template and a scene");

    if (target == nullptr && self->scene == nullptr)
        throw std::logic_error("a template's object cannot be moved to a scene root");
    if (self->parent == nullptr && self->scene == nullptr)
        throw std::logic_error("a template's root cannot be reparented");

    // Read before the move, because these values are computed through the old parent chain.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    // Take the object out of whatever owns it now.
    auto& from = self->parent ? self->parent->children : self->scene->roots;
    const auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == self; });
    if (it == from.end())
        throw std::logic_error("a template's root cannot be reparented");
    // Ownership must leave the list before the erase, which would otherwise destroy the object and
    // its whole subtree.
    std::unique_ptr<GameObject> moved = std::move(*it);
    from.erase(it);

    if (target != nullptr) {
        target->children.push_back(std::move(moved));
        self->parent = target;
    } else {
        self->parent = nullptr;
        self->scene->roots.push_back(std::move(moved));
    }
    // Each object stores its own scene pointer, so the whole subtree has to be updated.
    if (target != nullptr && target->scene != self->scene) {
        Scene* const scene = target->scene;
        self->ForEachInTree([scene](GameObject& o) { o.scene = scene; });
    }
    // Runs after relinking, since the setters convert through the new parent. Scale is divided per
    // axis: world scale 2 under a parent scale of 4 gives local 0.5. Where the parent's scale is
    // near zero, the world value is stored instead of dividing.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = Parent() ? Parent()->LossyScale() : glm::vec3(1.0f);
        for (int axis = 0; axis < 3; ++axis)
            localScale[axis] = std::abs(parentScale[axis]) > 1e-6f
                                   ? worldScale[axis] / parentScale[axis]
                                   : worldScale[axis];
    }
}

}  // namespace Platform
