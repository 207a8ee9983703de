/*
 * Checks walking agents, animation state machines and audio sources by running simulated frames on
 * a headless backend and then reading positions, state names and counters. The agent tests set a
 * destination and speed and let frames move the object. The animator tests share one small state
 * graph whose clips fire named events, which a component on the same object has bound to its own
 * methods. Parameters set by a test take effect when the next frame runs, so a frame comes between
 * a change and its check. Times are game seconds, by default in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Renderers.h"

using namespace Platform;

namespace {

// The agent has arrived when no path is being worked out, the distance left is within the stopping
// distance, and it has either dropped its path or come to rest. The last part keeps an agent that
// is near but still moving from counting as arrived.
bool Arrived(const NavMeshAgent& a) {
    return !a.PathPending() && a.RemainingDistance() <= a.StoppingDistance() &&
           (!a.HasPath() || a.Velocity() == glm::vec3(0.0f));
}

class NavigationTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse, so the backend is there before the
    // first object is created and outlives the references below.
    HeadlessBackend backend;
    GameObject& walker = GameObject::Create("White Knight1");
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
};

TEST_F(NavigationTest, WalksStraightOnTheGroundAtItsSpeedAndReportsArrival) {
    walker.GetTransform().SetPosition({14, 0.5f, -10});
    agent.SetSpeed(4.0f);
    agent.SetStoppingDistance(0.1f);
    agent.SetDestination({6, 3.0f, -10});  // the target's height plays no part
    // The path is there straight after SetDestination, with no frame in between, so a caller may
    // test for arrival at once.
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    backend.RunFor(1.0);
    // From x = 14 towards 6, one second at speed 4 leads to x = 10. The tolerance of 0.1 covers a
    // frame more or less, as one frame moves it about 0.07.
    EXPECT_NEAR(walker.GetTransform().Position().x, 10.0f, 0.1f);
    EXPECT_FLOAT_EQ(walker.GetTransform().Position().y, 0.5f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 4.0f, 1e-4f);
    EXPECT_FALSE(Arrived(agent));
    EXPECT_NEAR(walker.GetTransform().Forward().x, -1.0f, 1e-3f) << "faces the walk";
    EXPECT_TRUE(backend.RunUntil([&] { return Arrived(agent); }, 200));
    // It halts at the stopping distance, not on the target itself.
    EXPECT_NEAR(agent.RemainingDistance(), 0.1f, 1e-3f);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
}

TEST_F(NavigationTest, SpeedZeroStandsStillWithoutArriving) {
    agent.SetDestination({10, 0, 0});
    agent.SetSpeed(0.0f);
    backend.RunFrames(30);
    EXPECT_EQ(walker.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_FALSE(Arrived(agent));
    // The destination outlives the standstill: raising the speed is enough to set off, with no
    // second SetDestination. Ten units at speed 3 take about 200 frames, well within the limit.
    agent.SetSpeed(3.0f);
    EXPECT_TRUE(backend.RunUntil([&] { return Arrived(agent); }, 400));
}

TEST_F(NavigationTest, SwitchedOffAgentDoesNotMove) {
    agent.SetDestination({10, 0, 0});
    agent.SetEnabled(false);
    backend.RunFrames(30);
    EXPECT_EQ(walker.GetTransform().Position(), glm::vec3(0.0f));
}

// --- Animator -------------------------------------------------------------------------------

class Blow : public Component {
  public:
    int blows = 0, steps = 0;
    // The bound names must match the event names in the clips built by Controller() letter for
    // letter, since that text is the only link between clip and method.
    void Awake() override {
        BindAnimationEvent("attacon", &Blow::attacon);
        BindAnimationEvent("firststep", &Blow::firststep);
    }
    void attacon() { ++blows; }
    void firststep() { ++steps; }
};

// The counters are static because behaviours are added to a state by type and the tests hold no
// instance. They are therefore shared by every animator, and the fixture has to zero them before
// each test.
struct Counting : StateMachineBehaviour {
    static inline int updates = 0, exits = 0;
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { ++exits; }
};

// Builds the graph used by the animator tests. "walk" switches between idle and walk, "attack"
// leads from any state to the attack and back to idle once cleared, and the trigger "idle_go1"
// starts a fidget that ends by itself. The numbers returned by AddState are what the transitions
// refer to.
std::shared_ptr<AnimatorController> Controller() {
    auto idleClip = std::make_shared<AnimationClip>();
    idleClip->length = 1.0f;
    auto walkClip = std::make_shared<AnimationClip>();
    walkClip->length = 0.5f;
    walkClip->events.push_back({0.25f, "firststep"});
    auto attackClip = std::make_shared<AnimationClip>();
    attackClip->length = 1.0f;
    attackClip->events.push_back({0.6f, "attacon"});

    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("walk", ParameterType::Bool);
    c->AddParameter("attack", ParameterType::Bool);
    c->AddParameter("idle_go1", ParameterType::Trigger);
    const int idle = c->AddState("idle", idleClip);
    const int walk = c->AddState("walk", walkClip);
    // The false marks a state whose clip does not loop, so its event at 0.6 s fires once per
    // visit.
    const int attack = c->AddState("attack", attackClip, false);
    const int fidget = c->AddState("fidget", idleClip, false);
    c->AddBehaviour<Counting>(idle);
    c->AddTransition(idle, walk, {{"walk", true}});
    c->AddTransition(walk, idle, {{"walk", false}});
    // This transition also applies while the attack is running and "attack" is still true. It must
    // not enter the state again then, or the clip would start over each frame and never reach its
    // event at 0.6 s.
    c->AddTransition(AnimatorTransition::kAnyState, attack, {{"attack", true}});
    c->AddTransition(attack, idle, {{"attack", false}});
    c->AddTransition(idle, fidget, {{"idle_go1", true}});
    // There is no condition here: the state is left when its clip of 1 s has played out.
    c->AddTransition(fidget, idle).hasExitTime = true;
    return c;
}

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Counting::updates = Counting::exits = 0;
        animator.SetController(Controller());
    }
    HeadlessBackend backend;
    GameObject& character = GameObject::Create("White Pawn1");
    Blow& blow = character.AddComponent<Blow>();
    Animator& animator = character.AddComponent<Animator>();
};

TEST_F(AnimatorTest, BoolParametersDriveTransitionsAndClipEventsCallTheBoundOperation) {
    backend.RunFrame();
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    animator.SetBool("walk", true);
    backend.RunFrame();
    EXPECT_EQ(animator.CurrentStateName(), "walk");
    // The behaviour sits on idle alone, so this counts the departure from idle.
    EXPECT_EQ(Counting::exits, 1);
    backend.RunFor(1.0);  // two passes of the looping walk: two footsteps
    EXPECT_EQ(blow.steps, 2);
    animator.SetBool("attack", true);
    backend.RunFrame();
    EXPECT_EQ(animator.CurrentStateName(), "attack");
    // The attack's event lies at 0.6 s: not reached after 0.5 s, passed after 0.7 s.
    backend.RunFor(0.5);
    EXPECT_EQ(blow.blows, 0);
    backend.RunFor(0.2);
    EXPECT_EQ(blow.blows, 1);
    backend.RunFor(2.0);
    EXPECT_EQ(blow.blows, 1) << "a clip that does not loop fires its event once";
}

TEST_F(AnimatorTest, TriggerIsUsedUpByItsTransitionAndExitTimeReturns) {
    backend.RunFrame();
    animator.SetTrigger("idle_go1");
    backend.RunFrame();
    EXPECT_EQ(animator.CurrentStateName(), "fidget");
    // Taking the transition clears the trigger, so the character does not fidget again on
    // returning to idle.
    EXPECT_FALSE(animator.GetBool("idle_go1"));
    backend.RunFor(1.1);
    EXPECT_EQ(animator.CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, StateBehaviourRunsEveryFrameOfItsState) {
    backend.RunFrames(10);
    EXPECT_EQ(Counting::updates, 10);
    animator.SetBool("walk", true);
    backend.RunFrames(10);
    // No update is added in the frame that leaves idle: the transition is taken before the old
    // state's behaviour would run.
    EXPECT_EQ(Counting::updates, 10);
    EXPECT_EQ(Counting::exits, 1);
}

TEST_F(AnimatorTest, CopiesGetTheirOwnStateAndBehaviours) {
    backend.RunFrame();
    animator.SetBool("walk", true);
    // The copy is made after "walk" was set but before a frame acted on it. It still starts in
    // idle, so parameter values are not carried over.
    GameObject& copy = Instantiate(character);
    backend.RunFrame();
    EXPECT_EQ(animator.CurrentStateName(), "walk");
    EXPECT_EQ(copy.GetComponent<Animator>()->CurrentStateName(), "idle");
    // Long enough to pass the footstep at 0.25 s. Just the original walks, and its event reaches
    // its own Blow, not the copy's.
    backend.RunFor(0.3);
    EXPECT_EQ(copy.GetComponent<Blow>()->steps, 0);
    EXPECT_EQ(blow.steps, 1);
}

TEST_F(AnimatorTest, ClipPosesTheRigForTheSkinnedRenderer) {
    auto rig = std::make_shared<Skeleton>();
    rig->bones.push_back({"root", -1, {}});
    // The arm hangs from bone 0, one unit up, with no rotation and unit scale. This is the bind
    // pose that skinning is measured against.
    rig->bones.push_back({"arm", 0, {{0, 1, 0}, {1, 0, 0, 0}, {1, 1, 1}}});
    rig->Finish();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->tracks.push_back({1,
                            {{0.0f, {{0, 1, 0}, {1, 0, 0, 0}, {1, 1, 1}}},
                             {1.0f, {{0, 3, 0}, {1, 0, 0, 0}, {1, 1, 1}}}}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("raise", clip, false);
    animator.SetController(c);
    animator.SetSkeleton(rig);
    auto& skinned = character.AddComponent<SkinnedMeshRenderer>();
    skinned.skeleton = rig;
    // One frame of 0.25 s samples the clip a quarter of the way from y = 1 to y = 3, which is 1.5.
    // Less the bind height of 1, that leaves the 0.5 checked below.
    backend.SetFrameTime(0.25f);
    backend.RunFrame();
    // A quarter of the way: the arm bone moved up by 0.5 from its bind pose.
    const glm::mat4& m = (*skinned.Skinning())[1];
    EXPECT_NEAR(m[3].y, 0.5f, 1e-4f);
}

TEST(AudioSourceTest, PlayRestartsOneShotsOverlapAndIsPlayingFollowsGameTime) {
    HeadlessBackend backend;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "voice";
    clip->samples.resize(44100);  // one second
    auto step = std::make_shared<AudioClip>();
    step->name = "step";
    step->samples.resize(22050);
    auto& source = GameObject::Create("pawn").AddComponent<AudioSource>();
    source.clip = clip;
    source.Play();
    backend.RunFor(0.5);
    // Play replaces the source's running voice while PlayOneShot adds one each time, hence three
    // voices and not four.
    source.Play();  // restarts: plays a full second from now
    source.PlayOneShot(step);
    source.PlayOneShot(step);
    EXPECT_EQ(backend.Mixer().PlayingCount(), 3u)
        << "the restarted voice and two overlapping steps";
    // 1.4 s after the first Play but 0.9 s after the second: it still sounds only because the
    // second started the clip over. The next 0.2 s take it past its end.
    backend.RunFor(0.9);
    EXPECT_TRUE(source.IsPlaying());
    backend.RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
    // The history keeps every start, ended or replaced: two voices, then two steps.
    ASSERT_EQ(backend.Mixer().History().size(), 4u);
    EXPECT_EQ(backend.Mixer().History()[3].clipName, "step");
    source.loop = true;
    source.Play();
    // Changing the volume must leave the running voice alone. The loop then keeps it going far
    // beyond the clip's one second until Stop.
    source.SetVolume(0.1f);
    backend.RunFor(5.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
