// One headless frame of the 32 characters of an animated game at rest: every character from its
// template in the start position, with its animator (standing loops, fidgets), navigation agent,
// body and trigger volume, walk-and-fight components and voice, at 60 frames per second of game
// time, in a scene with the parts they read (moving character, spawner, relay, viewpoints). Reports
// the time per frame and the heap allocations per frame once warm (which must be zero), and how
// many fidgets played, so the frames measured are frames of characters moving.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/engine/AllocationCounter.h"
#include "content/boards/BoardGeometry.h"
#include "content/characters/AnimatedPieceTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "presentation/animated/AnimatedMatchSpawner.h"
#include "presentation/animated/AnimatedMatchSupport.h"
#include "presentation/animated/MoveReadiness.h"

namespace {

using Assets::Project::Kestrix::MoveReadiness;
using Platform::GameObject;

constexpr std::array<int, 8> kBackRank{4, 2, 3, 5, 6, 3, 2, 4};

void PlaceStartPosition(GameObject& container) {
    const auto& templates = Content::AnimatedPieceTemplates();
    auto place = [&](int index, int cell) {
        const GameObject& original = *templates[static_cast<std::size_t>(index)];
        GameObject& c = Platform::Instantiate(original, &container.GetTransform());
        const glm::vec3 at = Content::SquareCentre(cell);
        c.GetTransform().SetPosition({at.x, 0.0f, at.z});
        c.SetName(original.Name() + "1");
    };
    for (int file = 0; file < 8; ++file) {
        place(kBackRank[file], file);
        place(1, 8 + file);
        place(7, 48 + file);
        place(kBackRank[file] + 6, 56 + file);
    }
}

bool Fidgeting(const Platform::Animator& a) {
    return a.CurrentStateName().rfind("IdleVariant", 0) == 0;
}

void BM_StandingCharacters32(benchmark::State& state) {
    Platform::Random::InitState(5);
    Platform::HeadlessBackend::Options options;
    options.frameTime = 1.0f / 60.0f;
    options.buildRenderList = state.range(0) != 0;
    Platform::HeadlessBackend backend(options);
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Platform::Camera>();
    camera.GetTransform().SetPosition({33.0f, 42.0f, 0.0f});
    camera.GetTransform().LookAt({2.0f, 0.0f, 0.0f});
    // The scene parts every character reads each frame: the moving character and flags, the
    // spawner's marked victim, the relay of the victim and the viewpoints.
    GameObject::Create("CurrentWrapper").AddComponent<MoveReadiness>();
    auto& spawner = GameObject::Create("Spawner")
                        .AddComponent<Assets::Project::Kestrix::AnimatedMatchSpawner>();
    GameObject::Create("gamemanager")
        .AddComponent<Assets::Project::Kestrix::AnimatedMatchSupport>()
        .spawner = spawner;
    GameObject::Create("whileviewpoint").GetTransform().SetPosition({-400.0f, 0.0f, 0.0f});
    GameObject::Create("blackviepoint").GetTransform().SetPosition({400.0f, 0.0f, 0.0f});
    GameObject& pieces = GameObject::Create("Pieces");
    spawner.Pieces = pieces;
    PlaceStartPosition(pieces);
    std::vector<Platform::Animator*> animators;
    pieces.GetComponentsInChildren(animators);
    std::vector<char> was(animators.size(), 0);
    // Warm: past the first fidgets and choices of standing loop, every buffer at its size.
    backend.RunFor(40.0);

    for (auto _ : state)
        backend.RunFrame();

    // The steady state, counted outside the timing: a minute of game time at 60 frames per
    // second, with the fidgets that start in it.
    constexpr int kCountedFrames = 3600;
    int fidgets = 0;
    const std::uint64_t before = EngineBench::HeapAllocations();
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        backend.RunFrame();
        for (std::size_t i = 0; i < animators.size(); ++i) {
            const bool now = Fidgeting(*animators[i]);
            fidgets += now && !was[i] ? 1 : 0;
            was[i] = now ? 1 : 0;
        }
    }
    const std::uint64_t allocated = EngineBench::HeapAllocations() - before;
    state.counters["characters"] = static_cast<double>(animators.size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(kCountedFrames);
    state.counters["fidgets_per_minute"] = static_cast<double>(fidgets);
    if (allocated != 0)
        state.SkipWithError("a steady frame allocated on the heap");
}
BENCHMARK(BM_StandingCharacters32)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"render_list"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
