/*
 * Builds a board, its frame and six piece shapes once in the constructor, then adds them to a
 * render list on each Fill. The squares of one colour share a mesh, and the 32 pieces reuse six
 * meshes with two materials. The list receives raw pointers to meshes and materials owned by the
 * scene, so the scene must outlive the list's use of them. Update advances the time from which
 * Fill derives the camera angle.
 */
#include "app/game/DemoScene.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace Game {
namespace {

// A closed surface of revolution through (radius, height) points from the bottom centre to the
// top centre.
std::shared_ptr<Platform::Mesh> Lathe(const std::vector<glm::vec2>& profile, int segments = 24) {
    // Each profile point becomes a ring of segments + 1 vertices; the last one repeats the first
    // position to close the seam. Neighbouring bands share their rings, so the shading is smooth
    // across profile corners.
    auto mesh = std::make_shared<Platform::Mesh>();
    for (std::size_t p = 0; p < profile.size(); ++p) {
        const glm::vec2 prev = profile[p == 0 ? 0 : p - 1];
        const glm::vec2 next = profile[p + 1 < profile.size() ? p + 1 : p];
        // The direction runs from the previous point to the next, or to the point itself at either
        // end. The tiny height keeps normalize away from a zero vector when the two coincide.
        const glm::vec2 tangent = glm::normalize(next - prev + glm::vec2(0, 1e-6f));
        // A vertical wall has tangent (0, 1) and so normal (1, 0), away from the axis. This relies
        // on the profile running from bottom to top.
        const glm::vec2 normal2(tangent.y, -tangent.x);  // outward in (r, y)
        for (int s = 0; s <= segments; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / segments;
            Platform::Vertex v;
            v.position = {profile[p].x * std::cos(a), profile[p].y, profile[p].x * std::sin(a)};
            v.normal = glm::normalize(
                glm::vec3(normal2.x * std::cos(a), normal2.y, normal2.x * std::sin(a)));
            mesh->vertices.push_back(v);
        }
    }
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    // Writing p + 1 < size rather than p < size - 1 keeps an empty profile from wrapping around to
    // a huge count.
    for (std::uint32_t p = 0; p + 1 < profile.size(); ++p)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // With 24 segments a ring has 25 vertices, so p = 1, s = 0 gives a = 25, b = 26, c =
            // 50, d = 51. Both triangles run counter-clockwise seen from outside.
            const std::uint32_t a = p * ring + s, b = a + 1, c = a + ring, d = c + 1;
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
        }
    mesh->RecalculateBounds();
    return mesh;
}

// Appends a box to a mesh that may already hold others. Each face gets four vertices of its own so
// that its normal stays flat, 24 vertices and 36 indices per box. The bounds are not updated, so
// callers recalculate them after the last box.
void AddBox(Platform::Mesh& mesh, glm::vec3 lo, glm::vec3 hi) {
    const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0),
                                              glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                              glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
    const glm::vec3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
    for (const glm::vec3 n : normals) {
        // u lies in the face and v completes it so that u x v = n, which makes the corner order
        // counter-clockwise from outside. For n = (1, 0, 0), u is (0, 0, 1) and v is (0, -1, 0).
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 centre = c + n * h;
        const glm::vec3 du = u * h, dv = v * h;
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const glm::vec3 corner :
             {centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv}) {
            Platform::Vertex vertex;
            vertex.position = corner;
            vertex.normal = n;
            mesh.vertices.push_back(vertex);
        }
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

// The numbers index pieces, which the constructor fills in the order of its heights table, so the
// two must change together.
constexpr std::array<int, 8> kBackRank = {3, 1, 2, 4, 5, 2, 1, 3};  // R N B Q K B N R

}  // namespace

DemoScene::DemoScene()
    : light("light", {0.86f, 0.78f, 0.62f, 1.0f}, 0.25f),
      dark("dark", {0.42f, 0.27f, 0.16f, 1.0f}, 0.25f),
      wood("frame", {0.25f, 0.15f, 0.08f, 1.0f}, 0.4f),
      white("white", {0.93f, 0.91f, 0.86f, 1.0f}, 0.6f),
      black("black", {0.12f, 0.12f, 0.14f, 1.0f}, 0.7f) {
    lightSquares = std::make_shared<Platform::Mesh>();
    darkSquares = std::make_shared<Platform::Mesh>();
    for (int cell = 0; cell < 64; ++cell) {
        // Ranks run towards -x and files towards +z in steps of 4. Cell 27, d4, has rank 3 and
        // file 3, so its centre is x = 2, z = -2, and it is dark because 6 is even.
        const float x = 14.0f - 4.0f * (cell / 8), z = 4.0f * (cell % 8) - 14.0f;
        const bool isDark = (cell / 8 + cell % 8) % 2 == 0;  // a1 is dark
        AddBox(isDark ? *darkSquares : *lightSquares, {x - 2, -0.5f, z - 2}, {x + 2, 0, z + 2});
    }
    frame = std::make_shared<Platform::Mesh>();
    // The first two bars include the corners and the other two only fill the gap between them, so
    // no bars overlap. The frame starts at 16, where the squares end, and its top lies 0.1 below
    // theirs.
    AddBox(*frame, {-18, -0.8f, -18}, {18, -0.1f, -16});
    AddBox(*frame, {-18, -0.8f, 16}, {18, -0.1f, 18});
    AddBox(*frame, {-18, -0.8f, -16}, {-16, -0.1f, 16});
    AddBox(*frame, {16, -0.8f, -16}, {18, -0.1f, 16});
    for (auto* m : {lightSquares.get(), darkSquares.get(), frame.get()})
        m->RecalculateBounds();
    const float heights[6] = {2.2f, 3.0f, 3.4f, 2.8f, 4.0f, 4.6f};  // P N B R Q K
    for (int kind = 0; kind < 6; ++kind) {
        const float h = heights[kind];
        // The fixed foot ends at 0.7 and the neck starts at 0.7 h, so h must stay above 1 for the
        // outline to keep rising. A pawn, h = 2.2, has its neck at 1.54 and its collar at 1.76.
        pieces[kind] = Lathe({{0, 0},
                              {1.3f, 0},
                              {1.3f, 0.4f},
                              {0.8f, 0.7f},
                              {0.45f, h * 0.7f},
                              {0.8f, h * 0.8f},
                              {0.5f, h},
                              {0, h}});
    }
}

void DemoScene::Fill(Platform::RenderList& list, int width, int height) const {
    // At 0.15 radians per second one orbit takes about 42 seconds.
    const float angle = 0.15f * time;
    auto& camera = list.camera;
    camera.position = {40.0f * std::cos(angle), 34.0f, 40.0f * std::sin(angle)};
    camera.view = glm::lookAt(camera.position, glm::vec3(0), glm::vec3(0, 1, 0));
    // The height is held to at least 1 so that a window of no height does not divide by zero.
    camera.projection = glm::perspective(
        glm::radians(45.0f), static_cast<float>(width) / std::max(height, 1), 0.5f, 300.0f);
    list.items.push_back({lightSquares.get(), &light});
    list.items.push_back({darkSquares.get(), &dark});
    list.items.push_back({frame.get(), &wood});
    for (int file = 0; file < 8; ++file)
        for (int side = 0; side < 2; ++side) {
            const int backRank = side == 0 ? 0 : 7, pawnRank = side == 0 ? 1 : 6;
            const Platform::Material* m = side == 0 ? &white : &black;
            for (const auto& [rank, kind] :
                 {std::pair{backRank, kBackRank[file]}, std::pair{pawnRank, 0}}) {
                // This must match the square centres in the constructor: the e2 pawn, rank 1 and
                // file 4, stands at x = 10, z = 2. Height 0 is the top of the squares and the foot
                // of each piece.
                const glm::vec3 at(14.0f - 4.0f * rank, 0.0f, 4.0f * file - 14.0f);
                list.items.push_back({pieces[kind].get(), m, glm::translate(glm::mat4(1), at)});
            }
        }
}

}  // namespace Game
