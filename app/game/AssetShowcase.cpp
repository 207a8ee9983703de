#include "app/game/AssetShowcase.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Assets.h"
#include "content/boards/BoardGeometry.h"

namespace Game {
namespace {

using Content::PieceKind;
using Content::Side;

constexpr std::array<PieceKind, 8> kBackRank = {
    PieceKind::Rook, PieceKind::Knight, PieceKind::Bishop, PieceKind::Queen,
    PieceKind::King, PieceKind::Bishop, PieceKind::Knight, PieceKind::Rook};

// Models face +z; White looks down the board towards -x, Black towards +x.
glm::mat4 OnSquare(int cell, Side side, float lift) {
    const glm::vec3 at = Content::SquareCentre(cell) + glm::vec3(0.0f, lift, 0.0f);
    const float yaw = glm::radians(side == Side::White ? -90.0f : 90.0f);
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), yaw, glm::vec3(0, 1, 0));
}

}  // namespace

AssetShowcase::AssetShowcase(Platform::AudioMixer& mixer, int style, int boardNo) : mixer(mixer) {
    Content::Assets& assets = Content::Assets::Shared();
    // The music takes longest to make; it starts playing once it is ready.
    music = std::async(std::launch::async, [] { return Content::Assets::Shared().MusicTrack(0); });

    const Content::BoardAsset& board = assets.Board(boardNo);
    placed.push_back({board.mesh, board.material, glm::mat4(1.0f)});
    for (int file = 0; file < 8; ++file) {
        for (const Side side : {Side::White, Side::Black}) {
            const int back = side == Side::White ? 0 : 7, pawns = side == Side::White ? 1 : 6;
            for (const auto& [rank, kind] :
                 {std::pair{back, kBackRank[file]}, std::pair{pawns, PieceKind::Pawn}}) {
                Platform::MeshPtr mesh = assets.PieceMesh(style, kind);
                // Meshes keep their origin above the base; stand each base on the board top.
                const float lift = -mesh->boundsMin.y;
                placed.push_back(
                    {mesh, assets.PieceMaterial(side), OnSquare(rank * 8 + file, side, lift)});
            }
        }
    }
    // A white knight walking on d4 facing a black rook attacking from d5.
    const std::array<std::tuple<PieceKind, Side, int, const char*>, 2> cast = {
        std::tuple{PieceKind::Knight, Side::White, 27, "walk"},
        std::tuple{PieceKind::Rook, Side::Black, 35, "attack1"}};
    for (const auto& [kind, side, cell, clipName] : cast) {
        Actor actor;
        actor.asset = &assets.Character(kind, side);
        actor.clip = actor.asset->Clip(clipName);
        actor.model = OnSquare(cell, side, 0.0f);
        actor.pose.Reset(*actor.asset->skeleton);
        actors.push_back(std::move(actor));
    }
    Update(0.0f);
}

void AssetShowcase::Update(float deltaSeconds) {
    time += deltaSeconds;
    for (Actor& actor : actors) {
        const float length = std::max(actor.clip->length, 1e-3f);
        actor.clip->Sample(std::fmod(time, length), actor.pose);
        actor.pose.Finish(*actor.asset->skeleton);
    }
    if (music.valid() && music.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        mixer.Play(music.get(), 0.5f, true);
}

void AssetShowcase::Fill(Platform::RenderList& list, int width, int height) const {
    // White's view of the board, slowly swinging a little from side to side.
    auto& camera = list.camera;
    const float swing = 0.25f * std::sin(0.2f * time);
    camera.position = {36.0f * std::cos(swing), 32.0f, 36.0f * std::sin(swing)};
    // The scenes' world is left-handed: the camera looks down its +z and +x is to the right,
    // so the view flips z after a left-handed look-at.
    camera.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                  glm::lookAtLH(camera.position, glm::vec3(-2.0f, 0.0f, 0.0f), glm::vec3(0, 1, 0));
    camera.projection = glm::perspective(
        glm::radians(45.0f), static_cast<float>(width) / std::max(height, 1), 0.5f, 300.0f);
    list.light.direction = glm::normalize(glm::vec3(-0.5f, -1.0f, 0.35f));
    for (const Placed& p : placed)
        list.items.push_back({p.mesh.get(), p.material.get(), p.model});
    for (const Actor& actor : actors) {
        Platform::DrawItem item{actor.asset->mesh.get(), actor.asset->material.get(), actor.model};
        item.skinning = &actor.pose.skinning;
        list.items.push_back(item);
    }
}

}  // namespace Game
