// One headless frame of a scene like the animated game's: 64 characters, each with an animator on a
// small rig, a navigation agent walking back and forth, a capsule body and a trigger volume, plus a
// routine per character. Reports the time per frame and the heap allocations per warm frame
// (counted by a global operator new), which must be zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/animation/Animator.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"

namespace {
// Counts calls to the operator new below. The benchmark only compares two readings of it, so the
// total never needs resetting.
std::atomic<std::size_t> allocations{0};
}

// The counting allocator pairs malloc with free itself; the compiler cannot see that pairing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough: the count must lose no increments, but it orders no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using namespace Platform;

namespace {

// Sends its agent back and forth between two points. It needs a NavMeshAgent on the same object,
// because Update uses the pointer without a null check.
class Patrol : public Component {
  public:
    glm::vec3 a{0.0f}, b{0.0f};
    // True at the start because the benchmark sends the agent to b first; the first arrival flips
    // it and sends the agent to a.
    bool toB = true;
    int steps = 0;
    // The name must match the event that MakeController puts into the clip.
    void Awake() override { BindAnimationEvent("firststep", &Patrol::firststep); }
    void firststep() { ++steps; }
    void Update() override {
        NavMeshAgent* agent = GetComponent<NavMeshAgent>();
        // Being close is not enough: the agent must also have stopped completely before it is
        // turned round.
        if (agent->RemainingDistance() <= agent->StoppingDistance() &&
            agent->Velocity() == glm::vec3(0.0f)) {
            toB = !toB;
            agent->SetDestination(toB ? b : a);
        }
    }
    // Never finishes, so the routine is still there to be resumed during the measured frames.
    Routine Blink() {
        for (;;)
            co_await WaitForSeconds{0.5f};
    }
};

std::shared_ptr<Skeleton> MakeRig() {
    auto rig = std::make_shared<Skeleton>();
    rig->bones.push_back({"root", -1, {}});
    for (int i = 1; i < 12; ++i)
        rig->bones.push_back(
            {"bone" + std::to_string(i), i - 1, {{0, 0.2f, 0}, {1, 0, 0, 0}, {1, 1, 1}}});
    rig->Finish();
    return rig;
}

// The same clip serves both states. The "walk" parameter is added as true, which is the value the
// transition from idle to walk asks for.
std::shared_ptr<AnimatorController> MakeController(int bones) {
    auto walk = std::make_shared<AnimationClip>();
    walk->length = 1.0f;
    for (int b = 0; b < bones; ++b) {
        BoneTrack track;
        track.bone = b;
        // Five keys at 0, 0.25, 0.5, 0.75 and 1.0 seconds. k % 2 makes the angles 0, 0.1, 0, 0.1,
        // 0, so the last pose equals the first and a repeat does not jump.
        for (int k = 0; k <= 4; ++k) {
            Keyframe key;
            key.time = static_cast<float>(k) * 0.25f;
            key.transform.position = {0, 0.2f, 0};
            key.transform.rotation =
                glm::angleAxis(0.1f * static_cast<float>(k % 2), glm::vec3(1, 0, 0));
            track.keys.push_back(key);
        }
        walk->tracks.push_back(track);
    }
    walk->events.push_back({0.25f, "firststep"});
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("walk", ParameterType::Bool, true);
    const int idle = c->AddState("idle", walk);
    const int walking = c->AddState("walk", walk);
    c->AddTransition(idle, walking, {{"walk", true}});
    return c;
}

void BM_HeadlessFrame64(benchmark::State& state) {
    HeadlessBackend::Options options;
    options.frameTime = 0.02f;  // exactly one physics step per frame
    options.buildRenderList = state.range(0) != 0;
    HeadlessBackend backend(options);
    const auto rig = MakeRig();
    const auto controller = MakeController(static_cast<int>(rig->bones.size()));
    auto mesh = std::make_shared<Mesh>();
    auto material = std::make_shared<Material>();
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();

    for (int i = 0; i < 64; ++i) {
        GameObject& o = GameObject::Create("Piece" + std::to_string(i));
        // Lays the characters out in an 8 by 8 grid, 4 units apart and centred on the origin: i =
        // 0 stands at (14, -14) and i = 63 at (-14, 14).
        const float x = 14.0f - 4.0f * static_cast<float>(i / 8);
        const float z = 4.0f * static_cast<float>(i % 8) - 14.0f;
        o.GetTransform().SetPosition({x, 0, z});
        auto& animator = o.AddComponent<Animator>();
        animator.SetController(controller);
        animator.SetSkeleton(rig);
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.SetSpeed(3.0f);
        auto& patrol = o.AddComponent<Patrol>();
        patrol.a = {x, 0, z};
        // The walk is 2 units long, half the grid spacing, so it stops short of the next column.
        patrol.b = {x - 2.0f, 0, z};
        // Has to agree with toB, which starts as true.
        agent.SetDestination(patrol.b);
        auto& body = o.AddComponent<CapsuleCollider>();
        body.radius = 0.8f;
        auto& volume = o.AddComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 1.5f;
        auto& skinned = o.AddComponent<SkinnedMeshRenderer>();
        skinned.mesh = mesh;
        skinned.material = material;
        skinned.skeleton = rig;
        patrol.StartRoutine(patrol.Blink());
    }
    backend.RunFrames(200);  // warm: every buffer at its working size, contacts settled

    std::size_t frames = 0;
    // Read after the scene is built and warmed, so those allocations stay out of the result.
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        backend.RunFrame();
        ++frames;
    }
    // Taken before the counters are filled in, because adding them may allocate too.
    const std::size_t allocated = allocations.load() - before;
    // An average, so a rare allocation still shows: 5 of them in 1000 frames give 0.005.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["components"] = static_cast<double>(backend.GetRuntime().ComponentCount());
}
BENCHMARK(BM_HeadlessFrame64)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"render_list"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
