#include "content/meshes/Lathe.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/constants.hpp>

namespace Content {
namespace {

// Outward normal of the profile segment a -> b in the (radius, y) plane.
glm::vec2 SegmentNormal(const ProfilePoint& a, const ProfilePoint& b) {
    const glm::vec2 d(b.radius - a.radius, b.y - a.y);
    const float len = glm::length(d);
    return len > 0.0f ? glm::vec2(d.y, -d.x) / len : glm::vec2(1.0f, 0.0f);
}

}  // namespace

Platform::Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments, float creaseDegrees) {
    if (profile.size() < 2 || segments < 3)
        throw std::invalid_argument("a lathe needs two profile points and three segments");
    const std::size_t segmentCount = profile.size() - 1;
    std::vector<glm::vec2> normals(segmentCount);
    for (std::size_t s = 0; s < segmentCount; ++s)
        normals[s] = SegmentNormal(profile[s], profile[s + 1]);

    // Profile length for the v texture coordinate.
    std::vector<float> along(profile.size(), 0.0f);
    for (std::size_t i = 1; i < profile.size(); ++i)
        along[i] = along[i - 1] + std::hypot(profile[i].radius - profile[i - 1].radius,
                                             profile[i].y - profile[i - 1].y);
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    const float creaseCos = std::cos(glm::radians(creaseDegrees));
    // Normal used at profile point `i` by segment `s` (s is i - 1 or i).
    auto pointNormal = [&](std::size_t i, std::size_t s) {
        const bool hasBefore = i > 0, hasAfter = i < segmentCount;
        if (!hasBefore || !hasAfter || profile[i].sharp)
            return normals[s];
        const glm::vec2 n0 = normals[i - 1], n1 = normals[i];
        if (glm::dot(n0, n1) < creaseCos)
            return normals[s];
        return glm::normalize(n0 + n1);
    };

    Platform::Mesh mesh;
    mesh.name = "lathe";
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    std::vector<float> cosines(segments + 1), sines(segments + 1);
    for (int j = 0; j <= segments; ++j) {
        const int wrapped = j % segments;  // the seam reuses angle 0 exactly
        cosines[j] = std::cos(step * static_cast<float>(wrapped));
        sines[j] = std::sin(step * static_cast<float>(wrapped));
    }

    for (std::size_t s = 0; s < segmentCount; ++s) {
        const ProfilePoint& p0 = profile[s];
        const ProfilePoint& p1 = profile[s + 1];
        if (p0.radius <= 0.0f && p1.radius <= 0.0f)
            continue;  // a segment on the axis has no area
        if (p0.radius == p1.radius && p0.y == p1.y)
            continue;
        const glm::vec2 n0 = pointNormal(s, s), n1 = pointNormal(s + 1, s);
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int j = 0; j <= segments; ++j) {
            for (int end = 0; end < 2; ++end) {
                const ProfilePoint& p = end == 0 ? p0 : p1;
                const glm::vec2 n = end == 0 ? n0 : n1;
                Platform::Vertex v;
                v.position = glm::vec3(p.radius * cosines[j], p.y, p.radius * sines[j]);
                v.normal = glm::normalize(glm::vec3(n.x * cosines[j], n.y, n.x * sines[j]));
                v.uv = glm::vec2(static_cast<float>(j) / static_cast<float>(segments),
                                 along[s + end] / total);
                mesh.vertices.push_back(v);
            }
        }
        for (int j = 0; j < segments; ++j) {
            const std::uint32_t a = base + 2 * j, b = a + 1, c = a + 3, d = a + 2;
            // a = (s, j), b = (s + 1, j), c = (s + 1, j + 1), d = (s, j + 1)
            // On the axis a ring collapses to a point and its quads to single triangles.
            if (p1.radius <= 0.0f) {
                mesh.indices.insert(mesh.indices.end(), {a, b, d});
            } else {
                mesh.indices.insert(mesh.indices.end(), {a, b, c});
                if (p0.radius > 0.0f)
                    mesh.indices.insert(mesh.indices.end(), {a, c, d});
            }
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace Content
