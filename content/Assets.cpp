/*
 * Builds generated assets on demand and keeps them in slots. The getters check their arguments,
 * lock the one mutex, fill the slot if it is empty and hand out what it holds; a builder that
 * throws leaves the slot empty, so the next call tries again. The mutex is not recursive, so no
 * getter may call another while holding it. Characters are put together from parts cached
 * separately by kind or by side. Music alone is rendered outside the lock, guarded by a once_flag
 * per track.
 */
#include "content/Assets.h"

#include <stdexcept>

#include "content/audio/Sounds.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterMeshes.h"
#include "content/characters/Rigs.h"
#include "content/meshes/PieceMeshes.h"

namespace Content {
namespace {

std::size_t KindIndex(PieceKind kind) {
    // The cast turns a negative value into a huge one, so a single comparison catches both ends of
    // the range.
    const auto k = static_cast<std::size_t>(kind);
    if (k >= static_cast<std::size_t>(kPieceKindCount))
        throw std::out_of_range("piece kind");
    return k;
}
std::size_t SideIndex(Side side) {
    return side == Side::White ? 0 : 1;
}

}  // namespace

// The returned reference points into the clips map and is valid as long as the character is.
const Platform::AnimationClipPtr& CharacterAsset::Clip(const std::string& clipName) const {
    const auto it = clips.find(clipName);
    if (it == clips.end())
        throw std::out_of_range(name + " has no clip \"" + clipName + "\"");
    return it->second;
}

Assets& Assets::Shared() {
    // The language makes this initialization happen once, even when several threads arrive
    // together.
    static Assets assets;
    return assets;
}

Platform::MeshPtr Assets::PieceMesh(int style, PieceKind kind) {
    PieceStyleShape(style);  // range check
    // Held while the mesh is built, so two callers cannot build the same one; others wait
    // meanwhile.
    std::lock_guard lock(mutex);
    Platform::MeshPtr& slot = pieceMeshes[static_cast<std::size_t>(style)][KindIndex(kind)];
    if (!slot)
        slot = std::make_shared<const Platform::Mesh>(BuildPieceMesh(style, kind));
    return slot;
}

Platform::MaterialPtr Assets::PieceMaterial(Side side) {
    std::lock_guard lock(mutex);
    Platform::MaterialPtr& slot = pieceMaterials[SideIndex(side)];
    // The material is handed out as a shared, mutable object: a change made through one piece
    // shows on all pieces of that side.
    if (!slot) {
        slot = side == Side::White
                   ? std::make_shared<Platform::Material>(
                         "White piece", glm::vec4(0.93f, 0.90f, 0.82f, 1.0f), 0.55f)
                   : std::make_shared<Platform::Material>(
                         "Black piece", glm::vec4(0.13f, 0.12f, 0.14f, 1.0f), 0.75f);
        // A faint cool glow keeps the dark pieces apart from the darkest squares (green marble,
        // blue glass) without making them read as grey.
        if (side == Side::Black)
            slot->emission = glm::vec3(0.018f, 0.02f, 0.028f);
    }
    return slot;
}

Platform::MaterialPtr Assets::HighlightMaterial() {
    std::lock_guard lock(mutex);
    if (!highlight) {
        highlight = std::make_shared<Platform::Material>(
            "Gold highlight", glm::vec4(1.0f, 0.78f, 0.25f, 1.0f), 0.85f);
        highlight->emission = glm::vec3(0.28f, 0.2f, 0.03f);
    }
    return highlight;
}

const BoardAsset& Assets::Board(int boardNo) {
    if (boardNo < 1 || boardNo > kBoardCount)
        throw std::out_of_range("board number " + std::to_string(boardNo));
    std::lock_guard lock(mutex);
    // Boards count from 1 and slots from 0, so board 1 is in slot 0. A filled slot is never
    // replaced, which keeps the returned reference valid.
    auto& slot = boards[static_cast<std::size_t>(boardNo - 1)];
    if (!slot)
        slot = std::make_unique<BoardAsset>(BuildBoard(boardNo));
    return *slot;
}

const CharacterAsset& Assets::Character(PieceKind kind, Side side) {
    const std::size_t k = KindIndex(kind), s = SideIndex(side);
    std::lock_guard lock(mutex);
    auto& slot = characters[k][s];
    if (slot)
        return *slot;

    // The rig comes first because the mesh and the clips are built from it. Rig and mesh depend
    // only on the kind, so the second colour finds them ready.
    if (!rigs[k])
        rigs[k] = std::make_shared<const Platform::Skeleton>(BuildRig(kind));
    if (!characterMeshes[k])
        characterMeshes[k] =
            std::make_shared<const Platform::Mesh>(BuildCharacterMesh(kind, *rigs[k]));
    // The base colour is plain white, leaving the colouring to the side's palette texture. This
    // material is only a template for the copies made below.
    if (!characterMaterials[s]) {
        auto material = std::make_shared<Platform::Material>(
            std::string(SideName(side)) + " character", glm::vec4(1.0f),
            side == Side::White ? 0.4f : 0.5f);
        material->texture = std::make_shared<const Platform::Texture2D>(
            MakePaletteTexture(SidePalette(side), std::string(SideName(side)) + " palette"));
        characterMaterials[s] = std::move(material);
    }
    auto asset = std::make_unique<CharacterAsset>();
    asset->kind = kind;
    asset->side = side;
    asset->name = std::string(SideName(side)) + " " + PieceKindName(kind);
    asset->mesh = characterMeshes[k];
    asset->skeleton = rigs[k];
    // Each character gets its own material, so highlighting one never colours its neighbours.
    asset->material = std::make_shared<Platform::Material>(*characterMaterials[s]);
    // Clips are shared between the two colours of a kind.
    const auto& other = characters[k][1 - s];
    // Copies the map but not the clips: both colours then point to the same clip objects. If the
    // black pawn was built first, the white pawn takes its clips from there.
    if (other) {
        asset->clips = other->clips;
    } else {
        for (Platform::AnimationClip& clip : BuildCharacterClips(kind, *rigs[k])) {
            // The name is copied out first because the right side of an assignment is evaluated
            // before the left: by the time the key is needed, clip has been moved from.
            std::string clipName = clip.name;
            asset->clips[std::move(clipName)] =
                std::make_shared<const Platform::AnimationClip>(std::move(clip));
        }
    }
    asset->controller = BuildCharacterController(kind);
    asset->height = asset->mesh->boundsMax.y;
    asset->radius = KindProportions(kind).shoulder + KindProportions(kind).limb;
    // Stored last, so an exception on the way never leaves a half-built character in the slot.
    slot = std::move(asset);
    return *slot;
}

const ProjectileAsset& Assets::BishopProjectile() {
    std::lock_guard lock(mutex);
    if (!projectile) {
        auto p = std::make_unique<ProjectileAsset>();
        p->mesh = std::make_shared<const Platform::Mesh>(BuildProjectileMesh());
        auto material = std::make_shared<Platform::Material>(
            "Projectile", glm::vec4(0.6f, 0.9f, 1.0f, 1.0f), 0.9f);
        material->emission = glm::vec3(0.4f, 0.7f, 0.9f);
        p->material = std::move(material);
        p->radius = 0.35f;
        p->throwBone = kForeArmR;
        p->throwOffset = BishopThrowOffset();
        projectile = std::move(p);
    }
    return *projectile;
}

Platform::AudioClipPtr Assets::Sound(const std::string& name) {
    // The check must also come before sounds[name], which would insert an empty entry for an
    // unknown name.
    SoundLength(name);  // throws for unknown names before the lock
    std::lock_guard lock(mutex);
    Platform::AudioClipPtr& slot = sounds[name];
    if (!slot)
        slot = std::make_shared<const Platform::AudioClip>(BuildSound(name));
    return slot;
}

Platform::AudioClipPtr Assets::MusicTrack(int index) {
    if (index < 0 || index >= kMusicTrackCount)
        throw std::out_of_range("music track " + std::to_string(index));
    const auto i = static_cast<std::size_t>(index);
    // Rendered outside the registry's lock, so warming a track on a worker never stalls the
    // main thread's requests for other assets.
    std::call_once(musicRendered[i], [&] {
        // If rendering throws, the once_flag stays unset and the next call renders again. The
        // mutex is taken only to store the result.
        auto rendered = std::make_shared<const Platform::AudioClip>(RenderMusicTrack(index));
        std::lock_guard lock(mutex);
        music[i] = std::move(rendered);
    });
    // call_once has returned, so the track is there; the lock is for reading the slot alongside
    // other getters.
    std::lock_guard lock(mutex);
    return music[i];
}

}  // namespace Content
