#pragma once
// Triangle meshes as the renderer and the physics bounds read them. Plain data: content code
// builds them once at start-up and shares them between objects through shared_ptr.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    // Skinning: up to four bones per vertex; weights sum to 1. Unskinned meshes leave bone 0,
    // weight 1.
    glm::u8vec4 bones{0, 0, 0, 0};
    glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

class Mesh {
  public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
    bool skinned = false;

    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    std::size_t TriangleCount() const { return indices.size() / 3; }

    void RecalculateBounds() {
        if (vertices.empty()) {
            boundsMin = boundsMax = glm::vec3(0.0f);
            return;
        }
        boundsMin = boundsMax = vertices.front().position;
        for (const Vertex& v : vertices) {
            boundsMin = glm::min(boundsMin, v.position);
            boundsMax = glm::max(boundsMax, v.position);
        }
    }

    // Appends another mesh, moved by `transform`; used to merge a model's parts into one draw.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f)) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
        for (Vertex v : other.vertices) {
            v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
            v.normal = glm::normalize(normalMatrix * v.normal);
            vertices.push_back(v);
        }
        for (std::uint32_t i : other.indices)
            indices.push_back(base + i);
        skinned = skinned || other.skinned;
        RecalculateBounds();
    }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Platform
