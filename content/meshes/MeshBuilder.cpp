/*
 * Builds boxes and spheres as indexed triangle meshes and adjusts finished meshes in place. Box
 * writes its own vertices, while Sphere only makes a profile and leaves the surface to Lathe. The
 * functions share no state; PlaceBaseAt, which moves vertices, refreshes the bounds, and the other
 * in-place edits leave them as they are.
 */
#include "content/meshes/MeshBuilder.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/Lathe.h"

namespace Content {

// Needs min <= max on every axis: the normals are fixed, so swapping the bounds of one axis would
// turn the winding against them.
Platform::Mesh Box(const glm::vec3& min, const glm::vec3& max, const UvMapper& uv) {
    Platform::Mesh mesh;
    mesh.name = "box";
    // Each face: normal and its four corners counter-clockwise seen from outside.
    const glm::vec3 a = min, b = max;
    const std::array<std::array<glm::vec3, 5>, 6> faces{{
        {{{1, 0, 0}, {b.x, a.y, b.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}}},
        {{{-1, 0, 0}, {a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}}},
        {{{0, 1, 0}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}}},
        {{{0, -1, 0}, {a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}},
        {{{0, 0, 1}, {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}},
        {{{0, 0, -1}, {b.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}}},
    }};
    static constexpr std::array<glm::vec2, 4> cornerUv{
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
    for (const auto& face : faces) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int i = 0; i < 4; ++i) {
            Platform::Vertex v;
            v.position = face[i + 1];
            v.normal = face[0];
            v.uv = uv ? uv(v.position, v.normal) : cornerUv[i];
            mesh.vertices.push_back(v);
        }
        // Both triangles share the diagonal 0-2. The second face starts at base 4 and gives 4, 5,
        // 6 and 4, 6, 7.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh.indices.push_back(base + i);
    }
    mesh.RecalculateBounds();
    return mesh;
}

Platform::Mesh Sphere(float radius, int segments, int rings) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a =
            glm::pi<float>() * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
        // The poles get radius 0 outright, since a rounded cosine need not be exactly zero and
        // Lathe closes the surface only at radius <= 0.
        profile.push_back(
            {i == 0 || i == rings ? 0.0f : radius * std::cos(a), radius * std::sin(a)});
    }
    // The default 40 degree crease applies, and the profile turns by 180 / rings at each point: 5
    // rings turn 36 degrees and shade smoothly, 4 turn 45 and show edges.
    Platform::Mesh mesh = Lathe(profile, segments);
    mesh.name = "sphere";
    return mesh;
}

void SetUniformUv(Platform::Mesh& mesh, glm::vec2 uv) {
    for (Platform::Vertex& v : mesh.vertices)
        v.uv = uv;
}

void BindToBone(Platform::Mesh& mesh, int bone) {
    for (Platform::Vertex& v : mesh.vertices) {
        // The index is stored in one byte, so `bone` must lie in 0..255.
        v.bones = glm::u8vec4(static_cast<std::uint8_t>(bone), 0, 0, 0);
        v.weights = glm::vec4(1.0f, 0.0f, 0.0f, 0.0f);
    }
    mesh.skinned = true;
}

float SignedVolume(const Platform::Mesh& mesh) {
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::dvec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::dvec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::dvec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // Signed volume of the tetrahedron between the origin and this triangle. Over a closed
        // mesh the parts outside the solid cancel, so the origin need not lie inside it.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

void FlipWinding(Platform::Mesh& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    // Runs over vertices, not triangles, so a vertex shared by several triangles is negated once.
    for (Platform::Vertex& v : mesh.vertices)
        v.normal = -v.normal;
}

void PlaceBaseAt(Platform::Mesh& mesh, float baseY) {
    mesh.RecalculateBounds();
    const float dy = baseY - mesh.boundsMin.y;
    for (Platform::Vertex& v : mesh.vertices)
        v.position.y += dy;
    mesh.RecalculateBounds();
}

}  // namespace Content
