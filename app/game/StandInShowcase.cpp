/*
 * Builds a demo scene entirely in code and registers it with the scene manager: a board with both
 * armies, two animated characters, camera, light, music and a title. Slow content is begun early
 * on worker threads by WarmShowcaseAssets. The board and meshes go through the shared Assets
 * object, while the music comes through one shared future that a component polls each frame.
 * BuildShowcase starts the warm-up itself if the future is still empty. The future is replaced
 * without a lock, so WarmShowcaseAssets belongs on the thread that runs the scene.
 */
#include "app/game/StandInShowcase.h"

#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "content/Assets.h"
#include "content/boards/BoardGeometry.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"

namespace Game {
namespace {

using Content::PieceKind;
using Content::Side;

// Indexed by file from the a-file. Both sides use the same order, so each queen stands on the
// d-file (index 3).
constexpr std::array<PieceKind, 8> kBackRank = {
    PieceKind::Rook, PieceKind::Knight, PieceKind::Bishop, PieceKind::Queen,
    PieceKind::King, PieceKind::Bishop, PieceKind::Knight, PieceKind::Rook};

// Models face +z; White looks down the board towards -x, Black towards +x.
void PlaceOnSquare(Platform::GameObject& object, int cell, Side side, float lift) {
    Platform::Transform& t = object.GetTransform();
    // The lift is added to the height of the square's centre: a mesh whose lowest point is at -0.8
    // needs a lift of 0.8 to stand on the board.
    t.SetPosition(Content::SquareCentre(cell) + glm::vec3(0.0f, lift, 0.0f));
    t.SetEulerAngles({0.0f, side == Side::White ? -90.0f : 90.0f, 0.0f});
}

// Rendering a music track takes a few hundred milliseconds; it is made on a worker thread while
// the window opens, and the music starts the frame it is ready.
std::shared_future<Platform::AudioClipPtr>& MusicInTheMaking() {
    // Empty until WarmShowcaseAssets assigns it, so valid() also tells whether the music was ever
    // requested.
    static std::shared_future<Platform::AudioClipPtr> track;
    return track;
}

// Hands the finished track to the AudioSource on the same object, once, without ever holding up a
// frame for it.
class MusicWhenReady final : public Platform::Component {
  public:
    void Update() override {
        auto& track = MusicInTheMaking();
        // valid() has to be tested first, because waiting on an empty future is undefined. The
        // zero timeout turns the wait into a mere poll.
        if (started || !track.valid() ||
            track.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        started = true;
        if (auto* source = GetGameObject().GetComponent<Platform::AudioSource>()) {
            // get() on a shared future can be repeated, so a scene built again finds the same clip
            // ready. It also rethrows whatever the worker threw.
            source->clip = track.get();
            source->Play();
        }
    }

  private:
    bool started = false;
};

// One looping state playing one clip: enough to show a character move.
Platform::AnimatorControllerPtr LoopingController(const Platform::AnimationClipPtr& clip) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The clip is dereferenced for the state's name, so it must not be null.
    controller->AddState(clip->name, clip, true);
    return controller;
}

void BuildShowcase() {
    Content::Assets& assets = Content::Assets::Shared();
    constexpr int kStyle = Content::kDefaultPieceStyle;

    Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<Platform::Camera>();
    lens.fieldOfView = 45.0f;
    camera.GetTransform().SetPosition({36.0f, 32.0f, 0.0f});
    // White sits at +x, so this looks from behind White's pieces, down to a point slightly beyond
    // the centre.
    camera.GetTransform().LookAt({-2.0f, 0.0f, 0.0f});

    Platform::GameObject& light = Platform::GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().LookAt(glm::normalize(glm::vec3(-0.5f, -1.0f, 0.35f)));

    // Keep this index, and the piece style above, the same as in WarmShowcaseAssets, or the
    // warm-up prepares content the scene does not use.
    const Content::BoardAsset& boardAsset = assets.Board(1);
    Platform::GameObject& board = Platform::GameObject::Create("Board");
    auto& boardRenderer = board.AddComponent<Platform::MeshRenderer>();
    boardRenderer.mesh = boardAsset.mesh;
    boardRenderer.material = boardAsset.material;

    for (int file = 0; file < 8; ++file) {
        for (const Side side : {Side::White, Side::Black}) {
            const int back = side == Side::White ? 0 : 7, pawns = side == Side::White ? 1 : 6;
            // Each file gets four pieces. Cells count along the ranks: the white pawn on file 4 is
            // 1 * 8 + 4 = 12 (e2), the black one 6 * 8 + 4 = 52 (e7).
            for (const auto& [rank, kind] :
                 {std::pair{back, kBackRank[file]}, std::pair{pawns, PieceKind::Pawn}}) {
                Platform::GameObject& piece = Platform::GameObject::Create(
                    std::string(Content::SideName(side)) + " " + Content::PieceKindName(kind));
                auto& renderer = piece.AddComponent<Platform::MeshRenderer>();
                renderer.mesh = assets.PieceMesh(kStyle, kind);
                renderer.material = assets.PieceMaterial(side);
                // Meshes keep their origin above the base; stand each base on the board top.
                PlaceOnSquare(piece, rank * 8 + file, side, -renderer.mesh->boundsMin.y);
            }
        }
    }

    // A white knight walking on d4 facing a black rook attacking from d5.
    const std::array<std::tuple<PieceKind, Side, int, const char*>, 2> cast = {
        std::tuple{PieceKind::Knight, Side::White, 27, "walk"},
        std::tuple{PieceKind::Rook, Side::Black, 35, "attack1"}};
    // Cell 27 is 3 * 8 + 3 (d4) and 35 is 4 * 8 + 3 (d5), both on ranks the start position leaves
    // empty.
    for (const auto& [kind, side, cell, clipName] : cast) {
        const Content::CharacterAsset& asset = assets.Character(kind, side);
        Platform::GameObject& character = Platform::GameObject::Create(asset.name);
        auto& animator = character.AddComponent<Platform::Animator>();
        animator.SetSkeleton(asset.skeleton);
        animator.SetController(LoopingController(asset.Clip(clipName)));
        auto& skin = character.AddComponent<Platform::SkinnedMeshRenderer>();
        skin.mesh = asset.mesh;
        skin.material = asset.material;
        skin.skeleton = asset.skeleton;
        PlaceOnSquare(character, cell, side, 0.0f);
    }

    Platform::GameObject& music = Platform::GameObject::Create("Music");
    auto& source = music.AddComponent<Platform::AudioSource>();
    source.loop = true;
    source.SetVolume(0.5f);
    // Without a request the component would poll an empty future for ever and the scene would stay
    // silent.
    if (!MusicInTheMaking().valid())
        WarmShowcaseAssets();
    music.AddComponent<MusicWhenReady>();

    Platform::GameObject& title = Platform::GameObject::Create("Title");
    auto& text = title.AddComponent<Platform::Text>();
    text.text = "Kestrix";
    text.fontSize = 48.0f;
    text.rect = Platform::RectLayout::Centered({0.5f, 1.0f}, {600.0f, 80.0f}, {0.0f, -60.0f});
}

}  // namespace

void WarmShowcaseAssets() {
    // The async policy matters: a deferred task would never report ready to the zero-timeout poll.
    // Calling this again while a track is still being made blocks in the assignment until that one
    // is done.
    MusicInTheMaking() =
        std::async(std::launch::async, [] { return Content::Assets::Shared().MusicTrack(0); });
    // The board, pieces and characters are ready before the window is, most of the time.
    std::thread([] {
        // The results are dropped here; the calls serve to fill the shared Assets before
        // BuildShowcase asks for the same items.
        Content::Assets& assets = Content::Assets::Shared();
        assets.Board(1);
        for (const PieceKind kind : Content::kAllPieceKinds) {
            assets.PieceMesh(Content::kDefaultPieceStyle, kind);
            for (const Side side : {Side::White, Side::Black})
                assets.Character(kind, side);
        }
    }).detach();
}

// Call this before loading "Showcase", since a scene name nobody registered is refused.
void RegisterStandInShowcase() {
    Platform::SceneManager::Register("Showcase", kShowcaseBuildIndex, BuildShowcase);
}

}  // namespace Game
