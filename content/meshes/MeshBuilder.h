#pragma once
// Small helpers shared by every mesh generator: boxes, spheres, skinning tags, and the final
// touches (bounds, outward orientation check) every generated mesh goes through.
#include <functional>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace Content {

// uv of a box face vertex from its world position and the face normal.
using UvMapper = std::function<glm::vec2(const glm::vec3& position, const glm::vec3& normal)>;

// An axis-aligned box with one flat-shaded quad per face (24 vertices, 12 triangles).
Platform::Mesh Box(const glm::vec3& min, const glm::vec3& max, const UvMapper& uv = {});

// A UV sphere built as a lathe; `segments` around, `rings` from pole to pole.
Platform::Mesh Sphere(float radius, int segments, int rings);

// Gives every vertex the same texture coordinate (a cell of a palette texture).
void SetUniformUv(Platform::Mesh& mesh, glm::vec2 uv);

// Binds every vertex rigidly to one bone.
void BindToBone(Platform::Mesh& mesh, int bone);

// Signed volume of a closed mesh: positive when its triangles wind counter-clockwise seen from
// outside.
float SignedVolume(const Platform::Mesh& mesh);

// Reverses the winding and the normals of every triangle.
void FlipWinding(Platform::Mesh& mesh);

// Moves a mesh so that its lowest point lies at y = `baseY`.
void PlaceBaseAt(Platform::Mesh& mesh, float baseY);

}  // namespace Content
