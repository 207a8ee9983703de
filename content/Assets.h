#pragma once
// The cached registry of everything generated: piece meshes per style, piece materials, the
// boards, the characters with their rigs, clips and controllers, the bishop's projectile, the
// sound effects and the music. Each asset is made the first time it is asked for and shared
// from then on. Safe to call from any thread; bad indices and names throw std::out_of_range.
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "content/PieceKinds.h"
#include "content/audio/MusicTracks.h"
#include "content/boards/Boards.h"
#include "content/characters/AnimatorControllers.h"
#include "content/meshes/PieceStyles.h"
#include "content/textures/ProceduralTextures.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Content {

struct CharacterAsset {
    PieceKind kind = PieceKind::Pawn;
    Side side = Side::White;
    std::string name;  // "White Pawn" ... "Black King": the template name the spawners extend
    Platform::MeshPtr mesh;
    Platform::MaterialPtr material;
    Platform::SkeletonPtr skeleton;
    std::map<std::string, Platform::AnimationClipPtr> clips;
    AnimatorControllerDesc controller;
    float height = 0.0f;  // for the capsule collider
    float radius = 0.0f;

    // Throws std::out_of_range for a clip the character does not have.
    const Platform::AnimationClipPtr& Clip(const std::string& clipName) const;
};

struct ProjectileAsset {
    Platform::MeshPtr mesh;
    Platform::MaterialPtr material;
    float radius = 0.0f;          // for its trigger volume
    int throwBone = -1;           // the bishop's bone the throw point hangs from
    glm::vec3 throwOffset{0.0f};  // the throw point relative to that bone
};

class Assets {
  public:
    static Assets& Shared();

    // style 0 (default) .. 5
    Platform::MeshPtr PieceMesh(int style, PieceKind kind);
    Platform::MaterialPtr PieceMaterial(Side side);
    Platform::MaterialPtr HighlightMaterial();  // gold, for the selected piece

    // board number 1..5
    const BoardAsset& Board(int boardNo);

    const CharacterAsset& Character(PieceKind kind, Side side);
    const ProjectileAsset& BishopProjectile();

    Platform::AudioClipPtr Sound(const std::string& name);
    // track 0..4; rendering a track takes a while the first time, so callers may warm it on a
    // background thread (a second caller meanwhile waits for that rendering, not a second one)
    Platform::AudioClipPtr MusicTrack(int index);

  private:
    std::mutex mutex;
    std::array<std::array<Platform::MeshPtr, kPieceKindCount>, kPieceStyleCount> pieceMeshes{};
    std::array<Platform::MaterialPtr, 2> pieceMaterials{};
    Platform::MaterialPtr highlight;
    std::array<std::unique_ptr<BoardAsset>, kBoardCount> boards{};
    std::array<std::array<std::unique_ptr<CharacterAsset>, 2>, kPieceKindCount> characters{};
    std::array<Platform::MaterialPtr, 2> characterMaterials{};
    std::array<Platform::MeshPtr, kPieceKindCount> characterMeshes{};
    std::array<Platform::SkeletonPtr, kPieceKindCount> rigs{};
    std::unique_ptr<ProjectileAsset> projectile;
    std::map<std::string, Platform::AudioClipPtr> sounds;
    std::array<Platform::AudioClipPtr, kMusicTrackCount> music{};
    std::array<std::once_flag, kMusicTrackCount> musicRendered;
};

}  // namespace Content
