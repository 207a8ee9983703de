/*
 * Tells whether a triangle mesh is a proper solid, answering with the first problem found as text,
 * or with an empty text when there is none. SolidProblem is the way in: it rules out empty meshes
 * and bad indices first, because the other checks look vertices up by index without a bounds test.
 * It then asks for a closed surface, a positive volume and outward normals, in that order, since
 * the volume only means something once the surface is closed.
 */
#pragma once
// Shape checks shared by the content tests.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace ContentTest {

// Counts directed edges between welded positions. A closed, consistently wound surface uses
// every directed edge exactly once and its reverse exactly once.
inline std::string ClosedSurfaceProblem(const Platform::Mesh& mesh) {
    using Key = std::tuple<long, long, long>;
    std::map<Key, int> ids;
    auto id = [&](const glm::vec3& p) {
        // Positions are welded on a grid of 0.0001 units, so vertices split for their normals
        // count as one point: x = 0.12341 and x = 0.12344 both round to 1234.
        const Key k{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
        // emplace leaves an existing entry alone, so a known position gives back its old id and a
        // new one gets the next number from 0.
        return ids.emplace(k, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        int v[3];
        for (int i = 0; i < 3; ++i)
            v[i] = id(mesh.vertices[mesh.indices[t + i]].position);
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2])
            return "degenerate triangle " + std::to_string(t / 3);
        for (int i = 0; i < 3; ++i)
            ++directed[{v[i], v[(i + 1) % 3]}];
    }
    for (const auto& [edge, count] : directed) {
        if (count != 1)
            return "edge used " + std::to_string(count) + " times in one direction";
        // Only the presence of the reverse edge is asked here; its count is tested when the loop
        // reaches it as an edge of its own.
        const auto back = directed.find({edge.second, edge.first});
        if (back == directed.end())
            return "open edge";
    }
    return {};
}

// Sums the signed volumes of the tetrahedra from the origin to each triangle. For a closed surface
// the origin's place does not matter, and the sum is positive when triangles run counter-clockwise
// seen from outside.
inline float SignedVolume(const Platform::Mesh& mesh) {
    double volume = 0.0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::dvec3 a = mesh.vertices[mesh.indices[t]].position;
        const glm::dvec3 b = mesh.vertices[mesh.indices[t + 1]].position;
        const glm::dvec3 c = mesh.vertices[mesh.indices[t + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

// Triangles whose vertex normals point away from the side their winding says is outside.
inline int InwardNormalCount(const Platform::Mesh& mesh) {
    int bad = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Platform::Vertex& a = mesh.vertices[mesh.indices[t]];
        const Platform::Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const Platform::Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        // The cross product is left unnormalised because only the signs of the dot products count.
        // A normal at a right angle to the face gives 0 and is counted as bad too.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal) <= 0.0f || glm::dot(face, b.normal) <= 0.0f ||
            glm::dot(face, c.normal) <= 0.0f)
            ++bad;
    }
    return bad;
}

// Every check a generated solid must pass; empty when it does.
inline std::string SolidProblem(const Platform::Mesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty())
        return "empty";
    if (mesh.indices.size() % 3 != 0)
        return "index count not a multiple of 3";
    for (std::uint32_t i : mesh.indices)
        if (i >= mesh.vertices.size())
            return "index out of range";
    if (std::string p = ClosedSurfaceProblem(mesh); !p.empty())
        return p;
    if (SignedVolume(mesh) <= 0.0f)
        return "wound inside out";
    if (const int bad = InwardNormalCount(mesh); bad > 0)
        return std::to_string(bad) + " triangles with inward normals";
    return {};
}

}  // namespace ContentTest
