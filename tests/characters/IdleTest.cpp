// The standing characters' behaviours: the idle timer chooses on the state's first frame and then
// once per `mintime`..`maxtime` seconds of the state, the loop choosers keep exactly one of their
// pair set, the attack chooser exactly one of three; and the templates' characters really fidget.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/characters/AnimatedPieceTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/animated/EnPassantSecondLeg.h"
#include "presentation/animated/sound/IdleBehaviours.h"
#include "presentation/animated/sound/UprightComponents.h"

namespace {

using Platform::Animator;
using Platform::AnimatorController;
using Platform::GameObject;
using Platform::ParameterType;
namespace Kestrix = Assets::Project::Kestrix;
using Kestrix::AttackVariantChoice;
using Kestrix::DoubleSizeOnStart;
using Kestrix::FidgetSettings;
using Kestrix::IdleFidget;
using Kestrix::LieFlat;
using Kestrix::RookStandingLoopChoice;
using Kestrix::StandingLoopChoice;

// One standing state carrying behaviour B (set up by `configure`) and an attack state.
template <class B>
std::shared_ptr<AnimatorController> StandingWith(std::function<void(B&)> configure = {}) {
    // Each call builds a fresh controller, so settings given to a behaviour in one test never
    // reach another. The parameters cover each name that the choosers in these tests set,
    // whichever behaviour B is.
    auto c = std::make_shared<AnimatorController>();
    for (const char* b :
         {"idle1", "idle2", "idlerook1", "idlerook2", "attack", "attack1", "attack2", "attack3"})
        c->AddParameter(b, ParameterType::Bool);
    for (const char* t : {"idle_go1", "idle_go2", "idle_go3", "idle_go4"})
        c->AddParameter(t, ParameterType::Trigger);
    const int standing = c->AddState("Standing", nullptr);
    const int attack = c->AddState("Attack", nullptr);
    c->AddBehaviour<B>(standing, configure);
    // The one bool drives both directions, so a test can hold the animator out of the standing
    // state for as long as it keeps `attack` true, and bring it back by clearing it.
    c->AddTransition(standing, attack, {{"attack", true}});
    c->AddTransition(attack, standing, {{"attack", false}});
    return c;
}

// The members depend on their order: the backend is built first and destroyed last, the object
// comes next, and the animator is added to that object. The animator has no controller yet, so
// each test sets its own before it runs frames.
class IdleTimers : public testing::Test {
  protected:
    // The fixed seed makes the draws repeat from run to run. It is set before a test body installs
    // a controller, so the first choice is covered too.
    void SetUp() override { Platform::Random::InitState(7); }

    Platform::HeadlessBackend backend;
    GameObject& object = GameObject::Create("White Pawn1");
    Animator& animator = object.AddComponent<Animator>();
};

// Counts choices from the log rather than from the triggers, because a trigger set twice still
// reads as one. No name is part of another, so a line naming one trigger is not counted twice.
std::size_t TriggerLines(const Platform::Log::Capture& log) {
    std::size_t n = 0;
    for (const char* t : {"idle_go1", "idle_go2", "idle_go3", "idle_go4"})
        n += log.Count(t);
    return n;
}

// No transition of the StandingWith controller uses these triggers, so one that was fired stays
// set until ResetTriggers clears it.
bool AnyTriggerSet(const Animator& a) {
    for (const char* t : {"idle_go1", "idle_go2", "idle_go3", "idle_go4"})
        if (a.GetBool(t))
            return true;
    return false;
}

void ResetTriggers(Animator& a) {
    for (const char* t : {"idle_go1", "idle_go2", "idle_go3", "idle_go4"})
        a.ResetTrigger(t);
}

TEST_F(IdleTimers, IdleFiresOnTheFirstFrameThenOncePerIntervalOfStateTime) {
    // Equal bounds leave nothing to the draw: the interval is exactly 10 s.
    animator.SetController(
        StandingWith<IdleFidget>([](IdleFidget& b) { b.mintime = b.maxtime = 10.0f; }));
    const Platform::Log::Capture log;
    backend.RunFrame();
    EXPECT_EQ(TriggerLines(log), 1u) << "time starts at 0: the first frame chooses";
    EXPECT_TRUE(AnyTriggerSet(animator));
    // Cleared by hand so that the next check can only see a new choice. The first frame and 9.9 s
    // come to about 9.92 s, short of the interval; 0.2 s more passes it.
    ResetTriggers(animator);
    backend.RunFor(9.9);
    EXPECT_EQ(TriggerLines(log), 1u);
    EXPECT_FALSE(AnyTriggerSet(animator));
    backend.RunFor(0.2);
    EXPECT_EQ(TriggerLines(log), 2u);
    EXPECT_TRUE(AnyTriggerSet(animator));

    // The timer runs only while its state does: ten seconds of attacking count for nothing.
    animator.SetBool("attack", true);
    backend.RunFor(10.0);
    animator.SetBool("attack", false);
    // About 0.1 s of the interval had passed before the attack. With 9.5 s more the timer stands
    // near 9.6 s, so nothing may fire, which also shows that coming back to the state does not
    // choose at once. The last 0.6 s takes it past 10 s.
    backend.RunFor(9.5);
    EXPECT_EQ(TriggerLines(log), 2u);
    backend.RunFor(0.6);
    EXPECT_EQ(TriggerLines(log), 3u);
}

TEST_F(IdleTimers, IdleChoosesEveryTriggerOfItsListAndNothingElse) {
    animator.SetController(StandingWith<IdleFidget>([](IdleFidget& b) {
        b.mintime = 0.1f;
        b.maxtime = 0.3f;
        b.idletrigger = {"idle_go2", "idle_go4"};
    }));
    const Platform::Log::Capture log;
    backend.RunFor(30.0);
    // About 150 choices shared by two triggers give some 75 each, so 20 is a loose bound that does
    // not hang on the exact draws.
    EXPECT_GT(log.Count("idle_go2"), 20u);
    EXPECT_GT(log.Count("idle_go4"), 20u);
    EXPECT_EQ(log.Count("idle_go1") + log.Count("idle_go3"), 0u);
    // Intervals drawn within the window: about 30 s / 0.2 s choices.
    EXPECT_GE(TriggerLines(log), 100u);
    // The longest interval gives 30 / 0.3 = 100 choices and the shortest 30 / 0.1 = 300; the
    // choice on the first frame and one to spare make 302.
    EXPECT_LE(TriggerLines(log), 302u);
}

TEST_F(IdleTimers, AnEmptyTriggerListFiresNothing) {
    animator.SetController(StandingWith<IdleFidget>([](IdleFidget& b) { b.idletrigger.clear(); }));
    // Long enough for the first frame's choice and two more at the default interval of at most 11
    // s, so the empty list is met each time the timer runs out.
    backend.RunFor(25.0);
    EXPECT_FALSE(AnyTriggerSet(animator));
}

TEST_F(IdleTimers, DefaultsAreThoseOfANewBehaviour) {
    // Read from plain objects, with no animator. Tests that call StandingWith without `configure`
    // rely on these values, as the rook's log test does when it expects a time of 10 to 11 s.
    const IdleFidget i;
    EXPECT_EQ(i.mintime, 10.0f);
    EXPECT_EQ(i.maxtime, 11.0f);
    EXPECT_EQ(i.idletrigger,
              (std::vector<std::string>{"idle_go1", "idle_go2", "idle_go3", "idle_go4"}));
    const FidgetSettings r;
    EXPECT_EQ(r.mintime, 3.0f);
    EXPECT_EQ(r.maxtime, 6.0f);
    EXPECT_EQ(r.idletrigger.size(), 4u);
    EXPECT_EQ(StandingLoopChoice{}.mintime, 10.0f);
    EXPECT_EQ(RookStandingLoopChoice{}.maxtime, 11.0f);
}

// Both loop choosers: exactly one of the pair is set from the first frame on, and the choice is
// made again every 10 seconds (mintime = maxtime), so over a minute both loops come up.
TEST_F(IdleTimers, LoopChoosersKeepExactlyOneOfTheirPairAndChooseEveryInterval) {
    struct Case {
        std::shared_ptr<AnimatorController> controller;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {StandingWith<StandingLoopChoice>(
             [](StandingLoopChoice& b) { b.mintime = b.maxtime = 10.0f; }),
         "idle1", "idle2"},
        {StandingWith<RookStandingLoopChoice>(
             [](RookStandingLoopChoice& b) { b.mintime = b.maxtime = 10.0f; }),
         "idlerook1", "idlerook2"},
    };
    for (const Case& c : cases) {
        animator.SetController(c.controller);
        // Nothing is chosen before a frame has run, so both are still false here; the rule of
        // exactly one holds only after the frame below.
        EXPECT_FALSE(animator.GetBool(c.first) || animator.GetBool(c.second));
        backend.RunFrame();
        std::set<std::string> seen;
        int changes = 0;
        // Starts from the first frame's choice, so that choice is not counted as a change.
        bool last = animator.GetBool(c.first);
        for (int frame = 0; frame < 60 * 90; ++frame) {
            EXPECT_NE(animator.GetBool(c.first), animator.GetBool(c.second)) << c.first;
            seen.insert(animator.GetBool(c.first) ? c.first : c.second);
            if (animator.GetBool(c.first) != last) {
                ++changes;
                last = animator.GetBool(c.first);
            }
            backend.RunFrame();
        }
        EXPECT_EQ(seen.size(), 2u) << c.first;
        // Ninety seconds hold at most nine further choices, at 10, 20 and so on up to 90 s. A draw
        // may pick the same loop again, so fewer changes are fine.
        EXPECT_LE(changes, 9) << "at most one change per choice (one every 10 s)";
    }
}

TEST_F(IdleTimers, TheRookChooserLogsItsDrawAndItsTimeEveryFrame) {
    animator.SetController(StandingWith<RookStandingLoopChoice>());
    const Platform::Log::Capture log;
    backend.RunFrames(10);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 11u) << "the draw, then the time on each of ten frames";
    EXPECT_TRUE(lines[0] == "0" || lines[0] == "1");
    // The time logged on the first frame is still the whole drawn interval, hence the range of the
    // defaults.
    const float first = std::stof(lines[1]);
    EXPECT_GE(first, 10.0f);
    EXPECT_LE(first, 11.0f);
    EXPECT_NEAR(std::stof(lines[10]), first - 9.0f / 60.0f, 1e-3f);
}

TEST_F(IdleTimers, RandomAttackLeavesExactlyOneAttackSetAndPicksEach) {
    // The idle behaviour only fills the standing state here; with an empty list it fires nothing.
    animator.SetController(StandingWith<IdleFidget>([](IdleFidget& b) { b.idletrigger.clear(); }));
    // The attack state carries randomattack here.
    auto c = std::make_shared<AnimatorController>(*animator.Controller());
    // Placed on the attack state, so a choice is made when an attack begins and not while
    // standing.
    c->AddBehaviour<AttackVariantChoice>(c->FindState("Attack"));
    animator.SetController(c);
    std::map<std::string, int> picked;
    for (int round = 0; round < 60; ++round) {
        animator.SetBool("attack", true);
        backend.RunFrames(2);
        // Attack has to drop between rounds, or the state would not be entered again and no new
        // choice made. The chosen variant stays set after the attack, which is why it can be read
        // below.
        animator.SetBool("attack", false);
        backend.RunFrames(2);
        const bool a1 = animator.GetBool("attack1"), a2 = animator.GetBool("attack2"),
                   a3 = animator.GetBool("attack3");
        // The bools add up as integers. A variant left over from an earlier round would make the
        // sum 2, and with none set the line below would wrongly count `attack3`, so the test stops
        // here.
        ASSERT_EQ(a1 + a2 + a3, 1);
        ++picked[a1 ? "attack1" : a2 ? "attack2" : "attack3"];
    }
    EXPECT_EQ(picked.size(), 3u);
}

// The templates' characters at rest: each plays one of its four fidgets within the idle window
// (six to fourteen seconds after the first, which comes at once), and returns to standing.
TEST(TemplateIdles, EveryCharacterFidgetsAtRestAndGoesBackToStanding) {
    Platform::Random::InitState(11);
    Platform::HeadlessBackend backend;
    std::vector<Animator*> animators;
    // The characters are templates 1 to 12; entry 0 is not used.
    for (int index = 1; index <= 12; ++index) {
        GameObject& c = Platform::Instantiate(
            *Content::AnimatedPieceTemplates()[static_cast<std::size_t>(index)]);
        // Only the animator is tested, and this scene holds none of the match objects that the
        // capture tests set up, so the parts that move a character are taken off.
        c.RemoveComponent(*c.GetComponent<Kestrix::CharacterMover>());
        c.RemoveComponent(*c.GetComponent<Kestrix::EnPassantSecondLeg>());
        animators.push_back(c.GetComponent<Animator>());
    }
    // `rfind` with position 0 matches only at the start of the name, so this is a prefix test
    // covering all the fidget states.
    auto fidgeting = [](const Animator* a) {
        return a->CurrentStateName().rfind("IdleVariant", 0) == 0;
    };
    std::vector<int> fidgets(animators.size(), 0);
    std::vector<bool> was(animators.size(), false);
    std::vector<std::set<std::string>> standing(animators.size());
    for (int frame = 0; frame < 60 * 40; ++frame) {
        backend.RunFrame();
        for (std::size_t i = 0; i < animators.size(); ++i) {
            const bool now = fidgeting(animators[i]);
            // Counts only the frame on which a fidget begins, however many frames it lasts.
            if (now && !was[i])
                ++fidgets[i];
            was[i] = now;
            // Collects every state seen outside a fidget, so that a character straying into any
            // other state is caught by the name check at the end.
            if (!now)
                standing[i].insert(animators[i]->CurrentStateName());
        }
    }
    for (std::size_t i = 0; i < animators.size(); ++i) {
        // Forty seconds: the one at once, then one every 6..14 s of standing.
        EXPECT_GE(fidgets[i], 3) << animators[i]->GetGameObject().Name();
        // At the slowest, fidgets start at 0, 14 and 28 s of standing, which makes three. At the
        // quickest, one at once and six more by 36 s make seven, and the bound leaves one to
        // spare.
        EXPECT_LE(fidgets[i], 8) << animators[i]->GetGameObject().Name();
        // The run may end in the middle of a fidget, so being in one is accepted unless it has
        // gone on too long.
        EXPECT_FALSE(fidgeting(animators[i]) && animators[i]->CurrentStateInfo().time > 3.0f);
        for (const std::string& s : standing[i])
            EXPECT_TRUE(s == "Idle1" || s == "Idle2" || s == "RookIdle1" || s == "RookIdle2")
                << animators[i]->GetGameObject().Name() << " in " << s;
    }
}

}  // namespace

namespace {

TEST(UprightComponents, AaKeepsItsWorldRotationAndAa1DoublesItsTarget) {
    Platform::HeadlessBackend backend;
    GameObject& parent = GameObject::Create("Black Knight1");
    GameObject& child = GameObject::Create("Marker", parent);
    child.AddComponent<LieFlat>();
    GameObject& target = GameObject::Create("Shield");
    parent.AddComponent<DoubleSizeOnStart>().target = target;
    // The parent is turned and tilted before the first frame, so the child would inherit both
    // angles if its component did not work against them.
    parent.GetTransform().SetEulerAngles({0.0f, 70.0f, 15.0f});
    backend.RunFrame();
    // This is the world rotation, and glm gives its angles in radians, hence the conversion below.
    // The expected 90, 0, 0 holds none of the parent's 70 and 15 degrees.
    const glm::vec3 flat = glm::eulerAngles(child.GetTransform().Rotation());
    EXPECT_NEAR(glm::degrees(flat.x), 90.0f, 0.05f);
    EXPECT_NEAR(glm::degrees(flat.y), 0.0f, 0.05f);
    EXPECT_NEAR(glm::degrees(flat.z), 0.0f, 0.05f);
    // The target starts at scale 1 and is no child of the knight; doubling it more than once would
    // give 4 or more.
    EXPECT_EQ(target.GetTransform().LocalScale(), glm::vec3(2.0f));
}

}  // namespace
