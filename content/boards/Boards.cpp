#include "content/boards/Boards.h"

#include <array>
#include <memory>

#include "content/meshes/MeshBuilder.h"
#include "content/textures/ProceduralTextures.h"

namespace Content {
namespace {

// Top faces take the texel under them; side faces take the texel half a unit inside, which
// always lies on the frame, so no square colour bleeds down a side.
glm::vec2 BoardFaceUv(const glm::vec3& position, const glm::vec3& normal) {
    const glm::vec3 p = std::abs(normal.y) > 0.5f ? position : position - normal * 0.5f;
    return BoardUv(p.x, p.z);
}

Platform::Mesh BoardMesh() {
    Platform::Mesh mesh;
    mesh.Append(Box({-kFrameHalf, kBoardTopY - kBoardThickness, -kFrameHalf},
                    {kFrameHalf, kBoardTopY, kFrameHalf}, BoardFaceUv));
    const float top = kBoardTopY + kFrameRimHeight, bottom = kBoardTopY - 0.5f;
    const std::array<std::array<glm::vec3, 2>, 4> rims{{
        {{{kBoardHalf, bottom, -kFrameHalf}, {kFrameHalf, top, kFrameHalf}}},
        {{{-kFrameHalf, bottom, -kFrameHalf}, {-kBoardHalf, top, kFrameHalf}}},
        // These two reach into the long rims rather than abut them, so no two parts share an edge.
        {{{-kBoardHalf - 1.0f, bottom, kBoardHalf}, {kBoardHalf + 1.0f, top, kFrameHalf - 0.5f}}},
        {{{-kBoardHalf - 1.0f, bottom, -kFrameHalf + 0.5f}, {kBoardHalf + 1.0f, top, -kBoardHalf}}},
    }};
    for (const auto& rim : rims)
        mesh.Append(Box(rim[0], rim[1], BoardFaceUv));
    return mesh;
}

// How glossy each board's surface is: waxed wood, polished marble, matte slate, glass, grass.
constexpr std::array<float, kBoardCount> kShininess{0.35f, 0.75f, 0.15f, 0.95f, 0.05f};

}  // namespace

BoardAsset BuildBoard(int boardNo) {
    const std::string name = BoardName(boardNo);  // range check first
    auto texture = std::make_shared<Platform::Texture2D>(MakeBoardTexture(boardNo));
    Platform::Mesh mesh = BoardMesh();
    mesh.name = "Board " + name;
    auto material = std::make_shared<Platform::Material>(
        "Board " + name, glm::vec4(1.0f), kShininess[static_cast<std::size_t>(boardNo - 1)]);
    material->texture = std::move(texture);
    return {name, std::make_shared<const Platform::Mesh>(std::move(mesh)), std::move(material)};
}

}  // namespace Content
