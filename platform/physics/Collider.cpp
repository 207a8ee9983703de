/*
 * Turns box, sphere and capsule colliders into world-space shapes and answers two questions about
 * them: where a ray first enters a shape, and whether two shapes touch. ComputeWorldShape reads
 * the transform and yields one of two kinds, an oriented box or a capsule; a sphere becomes a
 * capsule whose segment ends coincide. RayShape and ShapesOverlap then work on that result alone,
 * picking a helper by kind. The helpers rely on the box frame being rigid, with its size kept in
 * halfExtents, and on ray directions having unit length.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {

constexpr float kEpsilon = 1e-7f;

// GLM stores matrices by column: 0 to 2 are the axes of a transform, 3 is its translation.
glm::vec3 Column(const glm::mat4& m, int i) {
    return glm::vec3(m[i]);
}

void CapsuleBounds(WorldShape& s) {
    s.aabbMin = glm::min(s.a, s.b) - glm::vec3(s.radius);
    s.aabbMax = glm::max(s.a, s.b) + glm::vec3(s.radius);
}

// The axis has to be a unit vector, or zero for a sphere, because halfSegment is measured along it
// in world units.
WorldShape MakeCapsule(const glm::vec3& c, const glm::vec3& axis, float halfSegment, float radius) {
    WorldShape s;
    s.kind = WorldShape::Kind::Capsule;
    s.a = c - axis * halfSegment;
    s.b = c + axis * halfSegment;
    s.radius = radius;
    CapsuleBounds(s);
    return s;
}

// Solves the quadratic for the distance to the sphere. Its leading coefficient is left out because
// the direction is a unit vector, so t is a world distance.
bool RaySphere(const Ray& ray, const glm::vec3& c, float r, float& t) {
    const glm::vec3 m = ray.origin - c;
    const float b = glm::dot(m, ray.direction);
    const float cc = glm::dot(m, m) - r * r;
    // The origin is outside and the ray points away from the centre, so the square root can be
    // skipped.
    if (cc > 0.0f && b > 0.0f)
        return false;
    const float disc = b * b - cc;
    if (disc < 0.0f)
        return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;  // a ray starting inside hits nothing, as with any collider
}

// Intersects the side of the cylinder between a and b, without its ends. The terms are scaled by
// dd, the squared segment length, which avoids normalising the axis.
bool RayCylinder(const Ray& ray, const glm::vec3& a, const glm::vec3& b, float r, float& t) {
    const glm::vec3 d = b - a;
    const glm::vec3 m = ray.origin - a;
    const glm::vec3& n = ray.direction;
    const float dd = glm::dot(d, d);
    // A sphere has no side surface; this also keeps the division by A below away from zero.
    if (dd < kEpsilon)
        return false;
    const float md = glm::dot(m, d);
    const float nd = glm::dot(n, d);
    const float mn = glm::dot(m, n);
    const float A = dd - nd * nd;
    if (std::abs(A) < kEpsilon)
        return false;  // parallel: the caps decide
    const float k = glm::dot(m, m) - r * r;
    const float c = dd * k - md * md;
    const float B = dd * mn - nd * md;
    const float disc = B * B - A * c;
    if (disc < 0.0f)
        return false;
    t = (-B - std::sqrt(disc)) / A;
    if (t < 0.0f)
        return false;
    // The hit's position along the axis, scaled so that 0 is at a and dd is at b. Outside that
    // range the infinite cylinder was hit beyond the segment, and the end spheres decide.
    const float y = md + t * nd;
    return y >= 0.0f && y <= dd;
}

// Clamping the point in box space gives the nearest point of the box, so a point inside gets 0.
// The box frame has no scale, so the result is also the squared world distance.
float PointBoxDistance2(const WorldShape& box, const glm::vec3& p) {
    const glm::vec3 local = glm::vec3(box.toLocal * glm::vec4(p, 1.0f));
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const glm::vec3 d = local - clamped;
    return glm::dot(d, d);
}

// Closest points of two segments (p1,q1) and (p2,q2); returns the squared distance.
float SegmentSegmentDistance2(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                              const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon)
        return glm::dot(r, r);
    // The first segment is a single point, so s stays 0 and only t is solved. This is the usual
    // case when the first shape is a sphere.
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no unique closest pair, so s = 0 is taken and t follows from
            // it.
            s = denom != 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the s just clamped. If it leaves 0..1 it is clamped and s is solved
            // again for that end. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s is 1.5 clamped to 1,
            // t is -0.5 clamped to 0, s stays 1, and the squared distance is 2.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 c1 = p1 + d1 * s, c2 = p2 + d2 * t;
    return glm::dot(c1 - c2, c1 - c2);
}

bool CapsuleBox(const WorldShape& capsule, const WorldShape& box) {
    // The squared distance from a point moving along the segment to a convex box is convex in the
    // segment parameter, so a ternary search finds its minimum.
    float lo = 0.0f, hi = 1.0f;
    const glm::vec3 d = capsule.b - capsule.a;
    // Each round keeps two thirds of the interval, so the 1e-5 width is reached after about 29
    // rounds, before the limit of 40.
    for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (PointBoxDistance2(box, capsule.a + d * m1) < PointBoxDistance2(box, capsule.a + d * m2))
            hi = m2;
        else
            lo = m1;
    }
    return PointBoxDistance2(box, capsule.a + d * ((lo + hi) * 0.5f)) <=
           capsule.radius * capsule.radius;
}

bool BoxBox(const WorldShape& A, const WorldShape& B) {
    // Separating axis test over the 15 candidate axes of two oriented boxes.
    const glm::vec3 ua[3] = {Column(A.toWorld, 0), Column(A.toWorld, 1), Column(A.toWorld, 2)};
    const glm::vec3 ub[3] = {Column(B.toWorld, 0), Column(B.toWorld, 1), Column(B.toWorld, 2)};
    const glm::vec3 t = Column(B.toWorld, 3) - Column(A.toWorld, 3);
    auto separated = [&](const glm::vec3& axis) {
        // The cross product of two parallel edges is almost zero and gives no usable direction. It
        // counts as not separating, which leaves the decision to the face axes.
        if (glm::dot(axis, axis) < 1e-10f)
            return false;
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += A.halfExtents[i] * std::abs(glm::dot(ua[i], axis));
            rb += B.halfExtents[i] * std::abs(glm::dot(ub[i], axis));
        }
        // Both sides grow with the axis length, so the axis needs no normalising. Two unit cubes
        // 1.2 apart on x give 1.2 > 0.5 + 0.5 and are separated; at exactly 1.0 they touch and
        // count as overlapping.
        return std::abs(glm::dot(t, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ua[i]) || separated(ub[i]))
            return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(ua[i], ub[j])))
                return false;
    return true;
}

}  // namespace

void Collider::Attach(Runtime& runtime) {
    runtime.Physics().Add(this);
}
void Collider::Detach(Runtime& runtime) {
    runtime.Physics().Remove(this);
}

// The shape is computed afresh here, so a ray cast sees the transform as it is now and not the
// shapes kept from the last physics step.
bool Collider::IntersectRay(const Ray& ray, float maxDistance, float& distance,
                            glm::vec3& normal) const {
    return RayShape(ComputeWorldShape(), ray, maxDistance, distance, normal);
}

WorldShape BoxCollider::ComputeWorldShape() const {
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    glm::mat4 frame(1.0f);
    glm::vec3 extent(0.0f);
    for (int i = 0; i < 3; ++i) {
        // Half an edge of the box in world space, with the object's rotation and scale included.
        // Its length becomes the half extent and its direction the frame axis.
        const glm::vec3 axis = Column(m, i) * (size[i] * 0.5f);
        const float half = glm::length(axis);
        s.halfExtents[i] = half;
        const glm::vec3 unit = half > kEpsilon ? axis / half : glm::vec3(i == 0, i == 1, i == 2);
        frame[i] = glm::vec4(unit, 0.0f);
        // Adding the absolute half edges gives the half size of the axis-aligned bounds. A cube of
        // edge 2 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 on x.
        extent += glm::abs(axis);
    }
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    frame[3] = glm::vec4(c, 1.0f);
    s.toWorld = frame;
    s.toLocal = glm::inverse(frame);
    s.aabbMin = c - extent;
    s.aabbMax = c + extent;
    return s;
}

WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // Under uneven scale the sphere stays round and takes the largest factor: radius 0.5 at scale
    // (1, 3, 2) becomes 1.5.
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    return MakeCapsule(t.TransformPoint(center), glm::vec3(0.0f), 0.0f, r);
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    const int axis = static_cast<int>(direction);
    const glm::vec3 along = Column(m, axis);
    const float axisScale = glm::length(along);
    float radiusScale = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis)
            radiusScale = std::max(radiusScale, glm::length(Column(m, i)));
    const float r = radius * radiusScale;
    // The height includes the caps, so the radius comes off each half: height 2 and radius 0.5 at
    // scale 1 leave a half segment of 0.5. A height below twice the radius gives 0, which is a
    // sphere of the full radius.
    const float halfSegment = std::max(0.0f, height * axisScale * 0.5f - r);
    const glm::vec3 unit = axisScale > kEpsilon ? along / axisScale : glm::vec3(0, 1, 0);
    return MakeCapsule(glm::vec3(m * glm::vec4(center, 1.0f)), unit, halfSegment, r);
}

// Writes distance and normal only when it returns true.
bool RayShape(const WorldShape& s, const Ray& ray, float maxDistance, float& distance,
              glm::vec3& normal) {
    if (s.kind == WorldShape::Kind::Box) {
        // Slab test in the box frame (a rigid frame, so distances are the same as in the world).
        const glm::vec3 o = glm::vec3(s.toLocal * glm::vec4(ray.origin, 1.0f));
        const glm::vec3 d = glm::vec3(s.toLocal * glm::vec4(ray.direction, 0.0f));
        float tMin = 0.0f, tMax = maxDistance;
        int hitAxis = -1;
        float hitSign = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces would divide by almost zero. It either misses
            // outright or is not limited by this axis.
            if (std::abs(d[i]) < kEpsilon) {
                if (o[i] < -s.halfExtents[i] || o[i] > s.halfExtents[i])
                    return false;
                continue;
            }
            float t1 = (-s.halfExtents[i] - o[i]) / d[i];
            float t2 = (s.halfExtents[i] - o[i]) / d[i];
            // The sign of the face through which the ray enters. With half extent 1 and a ray from
            // x = -5 towards +x, t1 is 4 and t2 is 6, so the distance is 4 and the normal points
            // to -x.
            float sign = -1.0f;
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1.0f;
            }
            if (t1 > tMin) {
                tMin = t1;
                hitAxis = i;
                hitSign = sign;
            }
            // tMax began as maxDistance, so a box entered beyond that range is rejected by the
            // same comparison as a missed one.
            tMax = std::min(tMax, t2);
            if (tMin > tMax)
                return false;
        }
        if (hitAxis < 0)
            return false;  // the ray starts inside the box
        distance = tMin;
        glm::vec3 localNormal(0.0f);
        localNormal[hitAxis] = hitSign;
        normal = glm::normalize(glm::vec3(s.toWorld * glm::vec4(localNormal, 0.0f)));
        return true;
    }
    // The capsule surface is two spheres and a cylinder side; the nearest hit among them wins.
    float best = maxDistance;
    bool hit = false;
    float t = 0.0f;
    if (RaySphere(ray, s.a, s.radius, t) && t <= best) {
        best = t;
        hit = true;
    }
    if (s.b != s.a && RaySphere(ray, s.b, s.radius, t) && t <= best) {
        best = t;
        hit = true;
    }
    if (RayCylinder(ray, s.a, s.b, s.radius, t) && t <= best) {
        best = t;
        hit = true;
    }
    if (!hit)
        return false;
    distance = best;
    const glm::vec3 p = ray.GetPoint(best);
    const glm::vec3 d = s.b - s.a;
    const float dd = glm::dot(d, d);
    // The normal points from the nearest point of the segment to the hit, which suits both caps
    // and side. A sphere has no segment length, so u is 0 and the normal starts at its centre.
    const float u = dd > kEpsilon ? std::clamp(glm::dot(p - s.a, d) / dd, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 n = p - (s.a + d * u);
    normal = glm::length(n) > kEpsilon ? glm::normalize(n) : -ray.direction;
    return true;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    // Cheap rejection by bounds before the exact tests. The comparison is strict, so bounds that
    // just touch go on.
    if (glm::any(glm::lessThan(a.aabbMax, b.aabbMin)) ||
        glm::any(glm::lessThan(b.aabbMax, a.aabbMin)))
        return false;
    using K = WorldShape::Kind;
    if (a.kind == K::Capsule && b.kind == K::Capsule) {
        const float r = a.radius + b.radius;
        return SegmentSegmentDistance2(a.a, a.b, b.a, b.b) <= r * r;
    }
    // CapsuleBox wants the capsule first, so the arguments are swapped when it is the second
    // shape.
    if (a.kind == K::Capsule)
        return CapsuleBox(a, b);
    if (b.kind == K::Capsule)
        return CapsuleBox(b, a);
    return BoxBox(a, b);
}

}  // namespace Platform
