/*
 * Runs the showcase scene and the character animation controllers on a headless backend and looks
 * at what they did. The scene tests read the draw list, the object tree and the mixer's history
 * after some simulated time. The controller tests build one animated object, set its parameters,
 * run frames and compare the current state name, with EventLog noting the clip events that arrive.
 * In each of them the backend is created first, and nothing advances until it is told to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/Assets.h"
#include "content/audio/MusicTracks.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/ControllerBuilder.h"
#include "content/meshes/PieceStyles.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/Showcase.h"
#include "platform/animation/Animator.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

using Content::PieceKind;
using Content::Side;

// Searches the whole history instead of what sounds now, so a short clip that has already ended
// still counts.
bool Played(const Platform::HeadlessAudioMixer& mixer, const std::string& clipName) {
    const auto& history = mixer.History();
    return std::any_of(history.begin(), history.end(),
                       [&](const auto& p) { return p.clipName == clipName; });
}

TEST(Showcase, LoadsByNameWithBoardPiecesCharactersAndMusic) {
    Platform::HeadlessBackend::Options options;
    // The draw list is asked for here because the test counts its items below.
    options.buildRenderList = true;
    Platform::HeadlessBackend backend(options);
    // Registration comes before the load, which finds the scene by its name.
    Content::RegisterScenes();
    Platform::SceneManager::LoadScene(Content::kShowcaseSceneName);
    backend.RunFor(2.5);

    const Platform::Scene& scene = Platform::SceneManager::GetActiveScene();
    EXPECT_EQ(scene.Name(), "Showcase");
    EXPECT_EQ(scene.BuildIndex(), Content::kShowcaseBuildIndex);
    EXPECT_GT(scene.BuildIndex(), 5);

    const Platform::RenderList& list = backend.LastRenderList();
    // Skinning data marks the animated characters; the board and the pieces are drawn without it,
    // so exactly two items may carry it.
    const auto skinned =
        std::count_if(list.items.begin(), list.items.end(),
                      [](const Platform::DrawItem& i) { return i.skinning != nullptr; });
    EXPECT_EQ(list.items.size(), 1u + 32u + 2u);  // board, pieces, characters: one draw each
    EXPECT_EQ(skinned, 2);
    EXPECT_GT(list.camera.position.x, 20.0f) << "the camera looks from White's side";

    // Fatal on failure, because the next line dereferences the object.
    ASSERT_NE(Platform::GameObject::Find("Pieces"), nullptr);
    EXPECT_EQ(Platform::GameObject::Find("Pieces")->GetTransform().ChildCount(), 32u);

    const auto& mixer = backend.Mixer();
    // The music renders on a worker; frames go on (each pausing a moment) until it starts.
    const std::string track = Content::ComposeTrack(0).name;
    EXPECT_TRUE(backend.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return Played(mixer, track);
        },
        20000));
    // The footsteps and the swing may have sounded at any time since the load, including while the
    // test waited for the music.
    EXPECT_TRUE(Played(mixer, "knight_step1")) << "the walking knight's footfalls sound";
    EXPECT_TRUE(Played(mixer, "knight_step2"));
    EXPECT_TRUE(Played(mixer, "rook_attack")) << "the rook's swing sounds";
}

TEST(Showcase, StepsThroughThePieceStylesAndBoards) {
    Platform::HeadlessBackend backend;
    Content::ShowcaseOptions options;
    // Each look below falls one second after a change: 1, 5 and 9 seconds are in steps 0, 1 and 2,
    // and 25 seconds is in step 6.
    options.cycleSeconds = 4.0f;
    Content::BuildShowcase(options);
    auto& assets = Content::Assets::Shared();
    Platform::Transform* pieces = &Platform::GameObject::Find("Pieces")->GetTransform();
    // The king and both renderers are looked up once and kept through all steps, so the showcase
    // has to change mesh and material on the same objects instead of making new ones.
    const Platform::GameObject& whiteKing = pieces->Find("White King")->GetGameObject();
    const auto* kingRenderer = whiteKing.GetComponent<Platform::MeshRenderer>();
    const auto* boardRenderer =
        Platform::GameObject::Find("Board Wood")->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(boardRenderer, nullptr);

    struct Step {
        double at;
        int style, boardNo;
    };
    // The last entry tests the wrap-around. In step 6 the six styles are back at 0, while the
    // boards, five in turn from number 1, have passed their end and stand at 2.
    for (const Step& step : {Step{1.0, 0, 1}, Step{5.0, 1, 2}, Step{9.0, 2, 3}, Step{25.0, 0, 2}}) {
        // RunFor takes a duration, so the time already played is subtracted. Working from the
        // clock also keeps small overshoots of earlier runs from adding up.
        backend.RunFor(step.at - backend.GetRuntime().GetClock().GameTime());
        EXPECT_EQ(kingRenderer->mesh, assets.PieceMesh(step.style, PieceKind::King)) << step.at;
        // A style change must move the piece as well as swap its mesh, since each style has its
        // own origin height.
        EXPECT_FLOAT_EQ(whiteKing.GetTransform().Position().y,
                        Content::StyleMeshOrigin(step.style, PieceKind::King));
        EXPECT_EQ(boardRenderer->material, assets.Board(step.boardNo).material) << step.at;
    }
}

// Records which clip events reach the object.
class EventLog : public Platform::Component {
  public:
    // Names in order of arrival, added to by the handlers and never cleared.
    std::vector<std::string> heard;
    void Awake() override {
        // Each event name is bound to a handler that records the same text, so a test can ask for
        // an event by its clip name. The spelling must match the clips exactly, odd forms such as
        // "attacon" and "throww" included.
        BindAnimationEvent("firststep", &EventLog::FirstStep);
        BindAnimationEvent("attackstart", &EventLog::AttackStart);
        BindAnimationEvent("attacon", &EventLog::Attacon);
        BindAnimationEvent("throww", &EventLog::Throww);
        BindAnimationEvent("death", &EventLog::Death);
        BindAnimationEvent("queendeath", &EventLog::QueenDeath);
        BindAnimationEvent("rookdead", &EventLog::RookDead);
    }

  private:
    void FirstStep() { heard.push_back("firststep"); }
    void AttackStart() { heard.push_back("attackstart"); }
    void Attacon() { heard.push_back("attacon"); }
    void Throww() { heard.push_back("throww"); }
    void Death() { heard.push_back("death"); }
    void QueenDeath() { heard.push_back("queendeath"); }
    void RookDead() { heard.push_back("rookdead"); }
};

class CharacterController : public testing::TestWithParam<PieceKind> {};

// Takes one character through its life in a single run: idle, walk, attack, death. Each stage
// starts from the state the last one left, so the order of the blocks matters.
TEST_P(CharacterController, DrivesWalkAttackAndDeathWithTheirEvents) {
    Platform::HeadlessBackend backend;
    const Content::CharacterAsset& asset =
        Content::Assets::Shared().Character(GetParam(), Side::White);
    Platform::GameObject& object = Platform::GameObject::Create(asset.name + "1");
    auto& animator = object.AddComponent<Platform::Animator>();
    animator.SetSkeleton(asset.skeleton);
    animator.SetController(Content::BuildAnimatorController(asset.controller, asset.clips));
    // The log sits on the same object as the animator, which is where the clip events are
    // delivered.
    auto& log = object.AddComponent<EventLog>();
    // True once the event has arrived at any time since the start, not only in the latest stage.
    auto heard = [&](const std::string& e) {
        return std::count(log.heard.begin(), log.heard.end(), e) > 0;
    };

    backend.RunFor(0.5);
    EXPECT_EQ(animator.CurrentStateName(), asset.controller.entryState);

    animator.SetBool("walk", true);
    backend.RunFor(1.0);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_TRUE(heard("firststep"));

    // Walk is switched off before the attack is asked for, so only one of the two is wanted at a
    // time.
    animator.SetBool("walk", false);
    animator.SetBool("attack", true);
    backend.RunFor(Content::kAttackSeconds);
    // The bishop attacks from a distance, so its state and event differ from those of the other
    // kinds, which strike a blow.
    const bool bishop = GetParam() == PieceKind::Bishop;
    EXPECT_EQ(animator.CurrentStateName(), bishop ? "Throw" : "Attack1");
    EXPECT_TRUE(heard(bishop ? "throww" : Content::BlowEventName(GetParam())));

    // Attack is still true here, so death has to win over an attack that is still asked for.
    animator.SetBool("death", true);
    backend.RunFor(0.5);
    EXPECT_EQ(animator.CurrentStateName(), "Death");
    EXPECT_TRUE(heard(Content::DeathEventName(GetParam())));
}

TEST_P(CharacterController, IdleTriggersPlayAVariantAndReturn) {
    Platform::HeadlessBackend backend;
    const Content::CharacterAsset& asset =
        Content::Assets::Shared().Character(GetParam(), Side::Black);
    Platform::GameObject& object = Platform::GameObject::Create(asset.name + "1");
    auto& animator = object.AddComponent<Platform::Animator>();
    animator.SetSkeleton(asset.skeleton);
    animator.SetController(Content::BuildAnimatorController(asset.controller, asset.clips));
    // One frame lets the animator enter its entry state before the trigger is set.
    backend.RunFrame();
    animator.SetTrigger("idle_go2");
    backend.RunFrames(2);
    EXPECT_EQ(animator.CurrentStateName(), "IdleVariant2");
    // Waits for the length of the stretch clip plus 0.2 seconds for the way back. Nothing is reset
    // by hand: the return must come from the controller itself.
    backend.RunFor(asset.Clip("idle_stretch")->length + 0.2);
    EXPECT_EQ(animator.CurrentStateName(), asset.controller.entryState);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CharacterController, testing::ValuesIn(Content::kAllPieceKinds),
                         [](const testing::TestParamInfo<PieceKind>& info) {
                             // The kind's name becomes the end of the test name, so a failure
                             // shows which character it was.
                             return std::string(Content::PieceKindName(info.param));
                         });

// This plain test can share the name CharacterController because the parameterised suite is
// registered with the prefix "Kinds/".
TEST(CharacterController, BehavioursAreBoundByNameAndUnknownClipsRejected) {
    const Content::CharacterAsset& rook =
        Content::Assets::Shared().Character(PieceKind::Rook, Side::White);
    std::vector<std::string> bound;
    // The callback receives a state index and a behaviour name. Both are joined as
    // "state:behaviour", so one text shows that a behaviour hangs on the right state.
    Content::BuildAnimatorController(
        rook.controller, rook.clips,
        [&](Platform::AnimatorController& c, int state, const std::string& name) {
            bound.push_back(c.states.at(static_cast<std::size_t>(state)).name + ":" + name);
        });
    // Only these five must be present; further bindings do not fail the test. RookIdle1 appears
    // twice because one state can carry several behaviours.
    for (const char* expected :
         {"RookIdle1:randomidlerook", "RookIdle1:idle", "RookIdle2:randomidlerook",
          "Attack1:randomattack", "Attack3:randomattack"})
        EXPECT_NE(std::find(bound.begin(), bound.end(), expected), bound.end()) << expected;
    // With no clips at all, the first clip the controller asks for cannot be found, and that must
    // throw instead of leaving a state empty.
    EXPECT_THROW(Content::BuildAnimatorController(rook.controller, {}), std::out_of_range);
}

}  // namespace
