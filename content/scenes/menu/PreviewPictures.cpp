/*
 * Renders the menu previews of piece styles and boards in software and caches them. A public
 * function checks its number, locks the cache for its kind of picture and draws only if the slot
 * is still empty. Drawing sets up a raster with background, camera and light, feeds it the shared
 * meshes and materials, and turns the result into a named texture. Styles and boards have separate
 * caches, so a board request does not wait on the lock of a style being drawn.
 */
#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Assets.h"
#include "content/boards/Boards.h"
#include "content/meshes/PieceStyles.h"
#include "content/scenes/menu/MenuPictures.h"
#include "content/scenes/menu/SoftwareRaster.h"

namespace Content {

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 360;
const glm::vec4 kSkyTop{0.20f, 0.24f, 0.32f, 1.0f};
const glm::vec4 kSkyBottom{0.07f, 0.08f, 0.11f, 1.0f};

// A round stage under the pieces, so they stand on something.
Platform::Mesh StageMesh() {
    Platform::Mesh disc;
    constexpr int kSegments = 48;
    constexpr float kRadius = 17.0f;
    // The centre takes index 0, so the 48 rim points are numbered 1 to 48.
    disc.vertices.push_back({});
    for (int s = 0; s < kSegments; ++s) {
        const float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        Platform::Vertex v;
        v.position = {kRadius * std::cos(angle), 0.0f, kRadius * std::sin(angle)};
        disc.vertices.push_back(v);
    }
    for (std::uint32_t s = 0; s < kSegments; ++s) {
        disc.indices.push_back(0);
        disc.indices.push_back(1 + s);
        // The modulo closes the circle: the last triangle, s = 47, uses 0, 48 and 1.
        disc.indices.push_back(1 + (s + 1) % kSegments);
    }
    disc.RecalculateBounds();
    return disc;
}

Platform::TexturePtr DrawPieceStyle(int style) {
    PieceStyleShape(style);  // range check
    Assets& assets = Assets::Shared();
    SoftwareRaster raster(kPictureWidth, kPictureHeight);
    raster.Clear(kSkyTop, kSkyBottom);
    // The camera looks along -x, so z runs across the picture and a smaller x lies further back.
    raster.SetCamera({23.0f, 13.0f, 0.0f}, {0.0f, 2.6f, 0.0f}, 36.0f);
    raster.SetLight({-0.6f, -1.0f, 0.45f});
    // The stage is the same for every style, so its mesh is built once.
    static const Platform::Mesh stage = StageMesh();
    const Platform::Material stageMaterial("Stage", {0.30f, 0.27f, 0.24f, 1.0f}, 0.1f);
    raster.Draw(stage, glm::mat4(1.0f), stageMaterial);
    // Kinds along the row, the black set behind the white one and half a step aside.
    constexpr std::array<PieceKind, kPieceKindCount> kOrder{PieceKind::Rook,   PieceKind::Knight,
                                                            PieceKind::Bishop, PieceKind::Queen,
                                                            PieceKind::King,   PieceKind::Pawn};
    for (const Side side : {Side::Black, Side::White}) {
        const bool white = side == Side::White;
        const Platform::MaterialPtr material = assets.PieceMaterial(side);
        for (std::size_t k = 0; k < kOrder.size(); ++k) {
            const PieceKind kind = kOrder[k];
            // The six kinds sit 3.6 apart around the middle: White runs from z = -9 to 9, while
            // Black's shift of 1.8 gives -7.2 to 10.8, so its pieces show in the gaps.
            const glm::vec3 at{white ? 3.2f : -3.2f, StyleMeshOrigin(style, kind),
                               (static_cast<float>(k) - 2.5f) * 3.6f + (white ? 0.0f : 1.8f)};
            // Turned a little from the camera, so the knights show their heads.
            const glm::mat4 model =
                glm::rotate(glm::translate(glm::mat4(1.0f), at),
                            glm::radians(white ? -60.0f : 120.0f), glm::vec3(0.0f, 1.0f, 0.0f));
            // The turn is applied before the move, so each piece rotates about its own axis and
            // not about the stage's centre. White's and Black's angles differ by 180 degrees.
            raster.Draw(*assets.PieceMesh(style, kind), model, *material);
        }
    }
    return raster.Finish(PieceStyleShape(style).name + " pieces");
}

Platform::TexturePtr DrawBoard(int boardNo) {
    const BoardAsset& board = Assets::Shared().Board(boardNo);  // range check
    SoftwareRaster raster(kPictureWidth, kPictureHeight);
    raster.Clear(kSkyTop, kSkyBottom);
    raster.SetCamera({32.0f, 38.0f, 0.0f}, {0.2f, 0.0f, 0.0f}, 45.0f);
    raster.SetLight({-0.5f, -1.0f, 0.35f});
    raster.Draw(*board.mesh, glm::mat4(1.0f), *board.material);
    return raster.Finish(board.name + " board");
}

// A null entry means not drawn yet, and the mutex guards every entry.
template <std::size_t N>
struct PictureCache {
    std::mutex mutex;
    std::array<Platform::TexturePtr, N> pictures{};
};

}  // namespace

Platform::TexturePtr PieceStylePicture(int style) {
    // Checked first because the number indexes the cache array below.
    if (style < 0 || style >= kPieceStyleCount)
        throw std::out_of_range("piece style picture " + std::to_string(style));
    static PictureCache<kPieceStyleCount> cache;
    // Held while drawing too, so two threads asking for one style cannot both draw it; requests
    // for other styles wait as well. If drawing throws, the slot stays empty and the next call
    // tries again.
    const std::lock_guard lock(cache.mutex);
    Platform::TexturePtr& slot = cache.pictures[static_cast<std::size_t>(style)];
    if (!slot)
        slot = DrawPieceStyle(style);
    return slot;
}

Platform::TexturePtr BoardPicture(int boardNo) {
    if (boardNo < 1 || boardNo > kBoardCount)
        throw std::out_of_range("board picture " + std::to_string(boardNo));
    static PictureCache<kBoardCount> cache;
    const std::lock_guard lock(cache.mutex);
    // Boards count from 1 and slots from 0, so board 5 uses slot 4.
    Platform::TexturePtr& slot = cache.pictures[static_cast<std::size_t>(boardNo - 1)];
    if (!slot)
        slot = DrawBoard(boardNo);
    return slot;
}

}  // namespace Content
