/*
 * Builds test geometry one quad at a time and predicts where world points land on the screen.
 * AddBox turns two corners into six AddQuad calls that append to the caller's mesh, so several
 * boxes can share one mesh, each with its own bone. The public builders compute the bounds last,
 * once all vertices are in. ToPixel repeats the projection on the CPU with the same matrices as
 * the given camera, so a test can tell which pixel to look at.
 */
#include "TestShapes.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace SdlTest {
namespace {

// u and v are half edges, so the quad measures 2|u| by 2|v|. The normal is stored as given, so the
// caller must keep u x v pointing along it for the winding to agree.
void AddQuad(Platform::Mesh& mesh, glm::vec3 centre, glm::vec3 normal, glm::vec3 u, glm::vec3 v,
             int bone) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::array<glm::vec3, 4> corners = {centre - u - v, centre + u - v, centre + u + v,
                                              centre - u + v};
    for (int i = 0; i < 4; ++i) {
        Platform::Vertex vertex;
        vertex.position = corners[i];
        vertex.normal = normal;
        vertex.uv = glm::vec2(i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f);
        vertex.bones = glm::u8vec4(static_cast<std::uint8_t>(bone), 0, 0, 0);
        mesh.vertices.push_back(vertex);
    }
    // Both triangles share the diagonal 0-2. Adding base keeps earlier quads intact: the second
    // quad starts at vertex 4 and gets 4, 5, 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(base + i);
}

// Six faces of a box between lo and hi; each face's u x v points along its normal.
void AddBox(Platform::Mesh& mesh, glm::vec3 lo, glm::vec3 hi, int bone) {
    const glm::vec3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
    const glm::vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    AddQuad(mesh, c + x, {1, 0, 0}, -z, y, bone);
    AddQuad(mesh, c - x, {-1, 0, 0}, z, y, bone);
    AddQuad(mesh, c + y, {0, 1, 0}, z, x, bone);
    AddQuad(mesh, c - y, {0, -1, 0}, x, z, bone);
    AddQuad(mesh, c + z, {0, 0, 1}, x, y, bone);
    AddQuad(mesh, c - z, {0, 0, -1}, -x, y, bone);
}

}  // namespace

Platform::Mesh Box(glm::vec3 size) {
    Platform::Mesh mesh;
    mesh.name = "box";
    AddBox(mesh, -size * 0.5f, size * 0.5f, 0);
    mesh.RecalculateBounds();
    return mesh;
}

Platform::Mesh TwoBoneBar(glm::vec3 size) {
    Platform::Mesh mesh;
    mesh.name = "bar";
    const glm::vec3 h = size * 0.5f;
    // The bar stands on y = 0 instead of being centred, and its halves meet at h.y. Each half has
    // its own vertices there, so no vertex is shared between the bones.
    AddBox(mesh, {-h.x, 0, -h.z}, {h.x, h.y, h.z}, 0);
    AddBox(mesh, {-h.x, h.y, -h.z}, {h.x, size.y, h.z}, 1);
    mesh.skinned = true;
    mesh.RecalculateBounds();
    return mesh;
}

Platform::CameraView BoardCamera(int width, int height) {
    Platform::CameraView camera;
    camera.position = glm::vec3(0.0f, 34.0f, -34.0f);
    camera.view = glm::lookAt(camera.position, glm::vec3(0.0f), glm::vec3(0, 1, 0));
    camera.projection = glm::perspective(
        glm::radians(45.0f), static_cast<float>(width) / static_cast<float>(height), 0.5f, 200.0f);
    camera.clearColor = glm::vec4(0.1f, 0.1f, 0.15f, 1.0f);
    return camera;
}

glm::ivec2 ToPixel(const Platform::CameraView& camera, glm::vec3 world, int width, int height) {
    const glm::vec4 clip = camera.projection * camera.view * glm::vec4(world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const int column = static_cast<int>(std::lround((ndc.x * 0.5f + 0.5f) * width));
    // Rows count downwards while ndc.y points up, hence the minus: ndc.y = 1 gives row 0, and 0
    // gives row 200 of 400. Nothing is clamped, so points outside the view give pixels outside the
    // window.
    const int row = static_cast<int>(std::lround((0.5f - ndc.y * 0.5f) * height));
    return {column, row};
}

}  // namespace SdlTest
