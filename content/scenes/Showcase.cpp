#include "content/scenes/Showcase.h"

#include <array>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/audio/Sounds.h"
#include "content/boards/BoardGeometry.h"
#include "content/characters/CharacterClips.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/tasks/Background.h"

namespace Content {
namespace {

using Platform::GameObject;

// Plays a character's footsteps and blows when its clips reach them.
class ShowcaseVoice : public Platform::Component {
  public:
    Platform::AudioClipPtr firstStep, secondStep, attackSound;

    void Awake() override {
        source = GetComponent<Platform::AudioSource>();
        BindAnimationEvent("firststep", &ShowcaseVoice::FirstStep);
        BindAnimationEvent("secondstep", &ShowcaseVoice::SecondStep);
        BindAnimationEvent("attack", &ShowcaseVoice::Attack);
    }

  private:
    void Play(const Platform::AudioClipPtr& clip) {
        if (source && clip)
            source->PlayOneShot(clip);
    }
    void FirstStep() { Play(firstStep); }
    void SecondStep() { Play(secondStep); }
    void Attack() { Play(attackSound); }

    Platform::AudioSource* source = nullptr;
};

// Renders its music track on a worker and starts it once ready, so the scene's first frame
// does not wait for a minute and a half of audio to be synthesized.
class ShowcaseMusic : public Platform::Component {
  public:
    int track = 0;

    void Start() override { StartTask(LoadAndPlay()); }

  private:
    Platform::Task<void> LoadAndPlay() {
        const int index = track;
        Platform::AudioClipPtr clip = co_await Platform::RunInBackground(
            [index] { return Assets::Shared().MusicTrack(index); });
        if (auto* source = GetComponent<Platform::AudioSource>()) {
            source->clip = std::move(clip);
            source->Play();
        }
    }
};

// Every `period` seconds shows the pieces in the next style and the next board, so one look at
// the running scene goes through all of the generated looks. The look after next is made on a
// worker meanwhile, so a change never waits for a board's texture to be painted.
class ShowcaseCycler : public Platform::Component {
  public:
    struct Piece {
        Platform::Ref<Platform::MeshRenderer> renderer;
        PieceKind kind;
    };
    std::vector<Piece> pieces;
    Platform::Ref<Platform::MeshRenderer> board;
    int style = 0;
    int boardNo = 1;
    float period = 10.0f;

    void Start() override {
        StartTask(Warm(NextStyle(style), NextBoard(boardNo)));
        InvokeRepeating([this] { Advance(); }, period, period);
    }

  private:
    static int NextStyle(int s) { return (s + 1) % kPieceStyleCount; }
    static int NextBoard(int b) { return b % kBoardCount + 1; }

    static Platform::Task<void> Warm(int nextStyle, int nextBoard) {
        co_await Platform::RunInBackground([nextStyle, nextBoard] {
            Assets& assets = Assets::Shared();
            for (PieceKind kind : kAllPieceKinds)
                assets.PieceMesh(nextStyle, kind);
            assets.Board(nextBoard);
        });
    }

    void Advance() {
        style = NextStyle(style);
        boardNo = NextBoard(boardNo);
        Assets& assets = Assets::Shared();
        for (Piece& piece : pieces) {
            Platform::MeshRenderer* renderer = piece.renderer.Get();
            if (renderer == nullptr)
                continue;
            renderer->mesh = assets.PieceMesh(style, piece.kind);
            Platform::Transform& t = renderer->GetTransform();
            const glm::vec3 p = t.Position();
            t.SetPosition({p.x, StyleMeshOrigin(style, piece.kind), p.z});
        }
        if (Platform::MeshRenderer* renderer = board.Get()) {
            const BoardAsset& next = assets.Board(boardNo);
            renderer->mesh = next.mesh;
            renderer->material = next.material;
        }
        StartTask(Warm(NextStyle(style), NextBoard(boardNo)));
    }
};

constexpr std::array<PieceKind, 8> kBackRank{
    PieceKind::Rook, PieceKind::Knight, PieceKind::Bishop, PieceKind::Queen,
    PieceKind::King, PieceKind::Bishop, PieceKind::Knight, PieceKind::Rook};

// Models face +z; White faces down the board towards -x, Black towards +x.
float FacingYaw(Side side) {
    return side == Side::White ? -90.0f : 90.0f;
}

Platform::MeshRenderer& PlacePiece(GameObject& container, int style, PieceKind kind, Side side,
                                   int cell) {
    Assets& assets = Assets::Shared();
    GameObject& piece =
        GameObject::Create(std::string(SideName(side)) + " " + PieceKindName(kind), container);
    auto& renderer = piece.AddComponent<Platform::MeshRenderer>();
    renderer.mesh = assets.PieceMesh(style, kind);
    renderer.material = assets.PieceMaterial(side);
    const glm::vec3 at = SquareCentre(cell);
    // The style's meshes have their origin this far above the base, like the piece templates.
    piece.GetTransform().SetPosition({at.x, StyleMeshOrigin(style, kind), at.z});
    piece.GetTransform().SetEulerAngles({0.0f, FacingYaw(side), 0.0f});
    return renderer;
}

// Characters turn towards the camera (on White's side), so both are seen from the front.
void PlaceCharacter(PieceKind kind, Side side, int cell, float yaw, const char* clipName) {
    const CharacterAsset& asset = Assets::Shared().Character(kind, side);
    GameObject& character = GameObject::Create(asset.name + " (" + clipName + ")");
    const glm::vec3 at = SquareCentre(cell);
    character.GetTransform().SetPosition(at);
    character.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});

    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState(clipName, asset.Clip(clipName), true);  // looped, whatever the clip says
    auto& animator = character.AddComponent<Platform::Animator>();
    animator.SetSkeleton(asset.skeleton);
    animator.SetController(std::move(controller));
    auto& renderer = character.AddComponent<Platform::SkinnedMeshRenderer>();
    renderer.mesh = asset.mesh;
    renderer.material = asset.material;
    renderer.skeleton = asset.skeleton;

    auto& source = character.AddComponent<Platform::AudioSource>();
    source.SetVolume(0.35f);
    auto& voice = character.AddComponent<ShowcaseVoice>();
    const CharacterSoundNames sounds = SoundNamesFor(kind);
    voice.firstStep = Assets::Shared().Sound(sounds.firstStep);
    voice.secondStep = Assets::Shared().Sound(sounds.secondStep);
    voice.attackSound = Assets::Shared().Sound(sounds.attack);
}

}  // namespace

void BuildShowcase(const ShowcaseOptions& options) {
    Assets& assets = Assets::Shared();

    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<Platform::Camera>();
    lens.fieldOfView = 45.0f;
    lens.clearColor = {0.10f, 0.12f, 0.16f, 1.0f};
    camera.GetTransform().SetPosition({36.0f, 31.0f, 0.0f});
    camera.GetTransform().LookAt({1.5f, 0.0f, 0.0f});

    GameObject& light = GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().SetPosition({20.0f, 40.0f, -10.0f});
    light.GetTransform().LookAt(glm::vec3(20.0f, 40.0f, -10.0f) + glm::vec3(-0.5f, -1.0f, 0.35f));

    const BoardAsset& board = assets.Board(options.boardNo);
    GameObject& boardObject = GameObject::Create("Board " + board.name);
    auto& boardRenderer = boardObject.AddComponent<Platform::MeshRenderer>();
    boardRenderer.mesh = board.mesh;
    boardRenderer.material = board.material;

    GameObject& pieces = GameObject::Create("Pieces");
    auto& cycler = pieces.AddComponent<ShowcaseCycler>();
    cycler.style = options.pieceStyle;
    cycler.boardNo = options.boardNo;
    cycler.board = boardRenderer;
    if (options.cycleSeconds > 0.0f)
        cycler.period = options.cycleSeconds;
    else
        cycler.SetEnabled(false);
    auto place = [&](PieceKind kind, Side side, int cell) {
        cycler.pieces.push_back({PlacePiece(pieces, options.pieceStyle, kind, side, cell), kind});
    };
    for (int file = 0; file < 8; ++file) {
        place(kBackRank[file], Side::White, file);
        place(PieceKind::Pawn, Side::White, 8 + file);
        place(PieceKind::Pawn, Side::Black, 48 + file);
        place(kBackRank[file], Side::Black, 56 + file);
    }

    // A white knight walking on c4 and a black rook swinging from f5, both turned a little
    // towards the middle of the board.
    PlaceCharacter(PieceKind::Knight, Side::White, 26, 70.0f, "walk");
    PlaceCharacter(PieceKind::Rook, Side::Black, 37, 110.0f, "attack1");

    GameObject& music = GameObject::Create("Showcase Music");
    auto& player = music.AddComponent<Platform::AudioSource>();
    player.loop = true;
    player.SetVolume(0.5f);
    music.AddComponent<ShowcaseMusic>().track = options.musicTrack;
}

}  // namespace Content
