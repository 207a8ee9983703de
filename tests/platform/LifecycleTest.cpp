/*
 * Runs a headless backend frame by frame to check when components get their calls, what happens
 * when one throws, and how game time is cut into fixed physics steps. Recorder writes its calls
 * into one list for the whole file, which the LifecycleTest fixture empties before each of its
 * tests; physics steps are counted instead. Thrower fails in a chosen phase, next to a healthy one
 * that must keep running. Objects are created only while a backend exists, and the tests that need
 * a fresh one for each case build it themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

using namespace Platform;

namespace {

// One list for all recorders, so the order of calls can be compared as a whole; the id in front
// tells the recorders apart.
std::vector<std::string> calls;

class Recorder : public Component {
  public:
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}
    std::string id;
    int fixedSteps = 0;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    // Only counted: the number of steps in a frame depends on the frame time, and entries in the
    // list would upset the exact sequences compared below.
    void FixedUpdate() override { ++fixedSteps; }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    HeadlessBackend backend;
};

TEST_F(LifecycleTest, AwakeAtOnceStartBeforeTheFirstFrameThenUpdateEveryFrame) {
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Recorder>();
    // No frame has run yet, so Awake must have come from within AddComponent.
    EXPECT_EQ(calls, std::vector<std::string>{"r.Awake"});
    backend.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.Start", "r.Update", "r.Update"}));
    Destroy(o);
    backend.RunFrame();
    EXPECT_EQ(calls.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsUntilActivated) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent);
    // Switched off before the component is added, so the child is inactive only through its parent
    // and even Awake is held back.
    parent.SetActive(false);
    auto& r = child.AddComponent<Recorder>();
    backend.RunFrames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(r.fixedSteps, 0);
    parent.SetActive(true);
    // Activation itself brings the missed Awake at once; Start still waits for the next frame.
    EXPECT_EQ(calls, std::vector<std::string>{"r.Awake"});
    backend.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringAFrameStartsInTheNextOne) {
    class Spawner : public Component {
      public:
        void Update() override {
            // Without the flag every Update would add another recorder, and the second frame would
            // show a second "late.Awake".
            if (!done)
                GetGameObject().AddComponent<Recorder>("late");
            done = true;
        }
        bool done = false;
    };
    GameObject::Create("o").AddComponent<Spawner>();
    backend.RunFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"late.Awake"});
    backend.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));
}

// A component that fails in one of its calls.
class Thrower : public Component {
  public:
    // Left empty it matches no phase, which is what makes a healthy component.
    std::string failIn;
    int updates = 0;
    void Awake() override { FailIf("Awake"); }
    void Start() override { FailIf("Start"); }
    void Update() override {
        // Counted before the possible throw, so a failing Update is included in the number.
        ++updates;
        FailIf("Update");
    }
    void FixedUpdate() override { FailIf("FixedUpdate"); }

  private:
    void FailIf(const char* phase) {
        if (failIn == phase)
            throw std::runtime_error(std::string("broke in ") + phase);
    }
};

// Awake runs inside AddComponent, before the test can say where to fail: a copy of a template
// that already carries the setting fails there.
TEST(Lifecycle, AComponentThatThrowsIsDisabledAndLoggedAndTheGameGoesOn) {
    // Backend and log are created anew for each phase, so the single log line expected below can
    // only belong to this one.
    for (const std::string phase : {"Awake", "Start", "Update", "FixedUpdate"}) {
        SCOPED_TRACE(phase);
        HeadlessBackend backend;
        Log::Capture log;
        auto& healthy = GameObject::Create("Healthy").AddComponent<Thrower>();
        const std::shared_ptr<GameObject> prototype = GameObject::CreateTemplate("Broken");
        prototype->AddComponent<Thrower>().failIn = phase;
        GameObject& broken = Instantiate(*prototype);
        backend.RunFrames(3);
        auto* thrower = broken.GetComponent<Thrower>();
        ASSERT_NE(thrower, nullptr);
        EXPECT_FALSE(thrower->Enabled());
        EXPECT_TRUE(log.Contains("Broken(Clone): " + phase + " failed: broke in " + phase +
                                 "; the component is disabled"))
            << (log.Lines().empty() ? "" : log.Lines()[0]);
        // Three frames have run; a component that was still being called would have failed and
        // logged again in the later ones.
        EXPECT_EQ(log.Lines().size(), 1u) << "logged once, then left alone";
        EXPECT_EQ(healthy.updates, 3) << "the others go on";
    }
}

// The length of stepsPerFrame also sets how many frames a case runs.
struct StepCase {
    float frameTime;
    float timeScale;
    std::vector<int> stepsPerFrame;
};

class PhysicsStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsStepTest, StepsFollowGameTime) {
    const StepCase& c = GetParam();
    HeadlessBackend backend;
    backend.SetFrameTime(c.frameTime);
    backend.GetRuntime().GetClock().SetTimeScale(c.timeScale);
    auto& r = GameObject::Create("o").AddComponent<Recorder>();
    std::vector<int> seen;
    int before = 0;
    for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
        backend.RunFrame();
        // The counter only grows, so the difference from the previous frame gives the steps of
        // this frame alone.
        seen.push_back(r.fixedSteps - before);
        before = r.fixedSteps;
    }
    EXPECT_EQ(seen, c.stepsPerFrame);
}

INSTANTIATE_TEST_SUITE_P(
    FrameTimes, PhysicsStepTest,
    ::testing::Values(StepCase{0.0f, 1.0f, {0, 0, 0}},          // no game time
                      StepCase{0.01f, 1.0f, {0, 1, 0, 1}},      // half a step a frame
                      StepCase{0.02f, 1.0f, {1, 1, 1}},         // one step a frame
                      StepCase{0.04f, 1.0f, {2, 2}},            // two steps a frame
                      StepCase{1.0f / 60.0f, 1.0f, {0, 1, 1}},  // 60 Hz display
                      StepCase{0.02f, 2.0f, {2, 2}},            // time scale doubles
                      StepCase{0.02f, 0.0f, {0, 0}}),           // paused
    [](const ::testing::TestParamInfo<StepCase>& info) {
        // Test names must be unique and may not contain a decimal point, so the time is rounded to
        // whole milliseconds: 1/60 s gives "Frame17msScale1". The scale keeps the three 20 ms
        // cases apart.
        return "Frame" + std::to_string(std::lround(info.param.frameTime * 1000.0f)) + "msScale" +
               std::to_string(std::lround(info.param.timeScale));
    });

TEST_F(LifecycleTest, PhysicsStepsSeeFixedDeltaAndFramesTheScaledDelta) {
    class Probe : public Component {
      public:
        float fixedDelta = 0, frameDelta = 0;
        // The same DeltaTime() call is read in both phases; its answer depends on which one is
        // running.
        void FixedUpdate() override { fixedDelta = Time::DeltaTime(); }
        void Update() override { frameDelta = Time::DeltaTime(); }
    };
    auto& p = GameObject::Create("o").AddComponent<Probe>();
    backend.SetFrameTime(0.05f);
    Time::SetTimeScale(2.0f);
    // One frame of 0.05 s at scale 2 is 0.1 s of game time. Update sees all of it as its delta,
    // while each physics step still sees 0.02: the scale changes the number of steps, not their
    // length.
    backend.RunFrame();
    EXPECT_FLOAT_EQ(p.fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(p.frameDelta, 0.1f);
    EXPECT_NEAR(Time::GameTime(), 0.1, 1e-6);
}

}  // namespace
