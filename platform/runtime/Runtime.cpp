/*
 * Builds the single live runtime with its subsystems and drives its components one frame at a
 * time. RunFrame advances clock and input, starts new components, runs fixed steps and updates,
 * then resumes routines, drains the main-thread queue and leaves destruction to the end.
 * Destruction has two stages: killing calls OnDestroy, stops routines and invalidates handles,
 * while the memory stays until FreeKilled detaches the dead components and erases them from their
 * owners. The loops walk the component list by index because callbacks may add to it.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/AnimationSystem.h"
#include "platform/audio/HeadlessAudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/GuardedCall.h"
#include "platform/scene/SceneDirectory.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/UiSystem.h"

namespace Platform {

namespace {
Runtime* current = nullptr;
// Slack in seconds for game time that is a sum of frame times: a destroy due at 2.0 is still taken
// when the clock reads 1.9999995.
constexpr double kDestroyEpsilon = 1e-6;
}  // namespace

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(const Options& options_)
    : options(options_),
      queue(std::make_shared<MainThreadQueue>()),
      pool(std::make_unique<ThreadPool>(options_.workerThreads)),
      physics(std::make_unique<PhysicsWorld>()),
      navigation(std::make_unique<NavigationSystem>()),
      animation(std::make_unique<AnimationSystem>()),
      rendering(std::make_unique<RenderRegistry>()),
      ui(std::make_unique<UiSystem>()),
      scenes(std::make_unique<SceneDirectory>()),
      mixer(std::make_unique<HeadlessAudioMixer>(clock)),
      activeScene(std::make_unique<Scene>("", -1)),
      persistentScene(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      screenWidth(options_.screenWidth),
      screenHeight(options_.screenHeight) {
    // Throwing here leaves `current` pointing at the first runtime, since the destructor does not
    // run for an object whose constructor threw.
    if (current != nullptr)
        throw std::logic_error("only one runtime at a time");
    current = this;
    components.reserve(256);
    destroys.reserve(64);
    componentFrees.reserve(16);
    objectFrees.reserve(64);
}

Runtime::~Runtime() {
    Shutdown();
    // Task frames may refer to anything a component holds: end them while everything exists.
    for (Component* c : components)
        c->ownedTasks.clear();
    // The scenes go while `current` is still set, so destructors that ask for the current runtime
    // still find it.
    activeScene.reset();
    persistentScene.reset();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr)
        throw std::logic_error("no runtime: create a Platform::Runtime first");
    return *current;
}

Runtime* Runtime::CurrentOrNull() {
    return current;
}

void Runtime::Shutdown() {
    if (shutDown)
        return;
    // Set before the callbacks, so a Shutdown call made from OnApplicationQuit returns at once.
    shutDown = true;
    // First every component tells its background work to stop, then the work is waited for.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.removed && c.awoken)
            c.OnApplicationQuit();
    }
    pool->Shutdown();
}

void Runtime::SetAudioMixer(std::unique_ptr<AudioMixer> replacement) {
    if (replacement)
        mixer = std::move(replacement);
}

void Runtime::SetScreenSize(int width, int height) {
    // At least one pixel each way, so a width-to-height ratio never divides by zero.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

// The order of registration is the order in which Start, FixedUpdate and Update reach the
// components; removal keeps it.
void Runtime::Register(Component& component) {
    components.push_back(&component);
    component.Attach(*this);
}

void Runtime::Kill(Component& component) {
    if (component.removed)
        return;
    const bool hadAwake = component.awoken;
    // Marked before OnDestroy, so a nested kill of the same component returns early and OnDestroy
    // runs once. A component that never awoke gets no OnDestroy.
    component.removed = true;
    if (hadAwake)
        component.OnDestroy();
    routines.StopAll(component);
    component.Invalidate();
}

void Runtime::KillTree(GameObject& object) {
    object.destroyPending = true;
    // Own components die before the children, and the size is read again on each turn, so a
    // component added by an OnDestroy is killed too.
    for (std::size_t i = 0; i < object.components.size(); ++i)
        Kill(*object.components[i]);
    for (std::size_t i = 0; i < object.children.size(); ++i)
        KillTree(*object.children[i]);
    object.Invalidate();
}

void Runtime::ScheduleDestroy(Object& target, bool isObject, float delaySeconds) {
    // Due in game time, with a negative delay counted as zero: at 10.0 a delay of 2.5 gives 12.5.
    const double due = clock.GameTime() + std::max(0.0f, delaySeconds);
    destroys.push_back({target.Handle(), due, isObject});
}

void Runtime::RunFrame(float realDeltaSeconds) {
    // A long stall counts as maxRealDelta at most, which keeps it from being caught up in full.
    const int steps = clock.BeginFrame(std::min(realDeltaSeconds, options.maxRealDelta));
    input.BeginFrame();
    ui->RoutePointer(input);
    // Runs before the fixed steps, so a component started now can get its first FixedUpdate and
    // Update in this same frame.
    StartPending();
    for (int i = 0; i < steps; ++i)
        FixedStep();
    UpdateAll();
    routines.ResumeDue(clock.GameTime(), clock.FrameCount());
    queue->Drain(clock.FrameCount());
    LateWork();
}

void Runtime::StartPending() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.started || !c.awoken || !c.IsActiveAndEnabled())
            continue;
        // Set before the call, so a Start that throws is not tried again.
        c.started = true;
        CallGuarded(c, &Component::Start, "Start");
    }
}

void Runtime::FixedStep() {
    clock.BeginFixedStep();
    const std::size_t count = components.size();  // components added during the step wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components[i];
        if (c.started && c.IsActiveAndEnabled())
            CallGuarded(c, &Component::FixedUpdate, "FixedUpdate");
    }
    // Agents move before physics steps, so trigger contacts are worked out from their new
    // positions.
    navigation->Step(static_cast<float>(Clock::kFixedDeltaTime));
    physics->Step();
    clock.EndFixedStep();
}

void Runtime::UpdateAll() {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *components[i];
        if (c.started && c.IsActiveAndEnabled())
            CallGuarded(c, &Component::Update, "Update");
    }
    // Comes after the updates, so animation changes they make count in this frame.
    animation->Update(clock.DeltaTime());
}

bool Runtime::KillDueDestroys() {
    bool any = false;
    const double now = clock.GameTime() + kDestroyEpsilon;
    // Index loop: OnDestroy may destroy more.
    for (std::size_t i = 0; i < destroys.size(); ++i) {
        if (destroys[i].dueTime > now)
            continue;
        // A copy, because an OnDestroy below may schedule more destroys and make the vector
        // reallocate.
        const PendingDestroy entry = destroys[i];
        // The emptied handle marks the entry as handled; the erase after the loop drops it.
        destroys[i].target.reset();
        Object* target = entry.target->target;
        // Already gone, for instance a component whose object was killed by an earlier entry.
        if (target == nullptr)
            continue;
        any = true;
        if (entry.isObject) {
            auto& object = static_cast<GameObject&>(*target);
            KillTree(object);
            objectFrees.push_back(&object);
        } else {
            auto& component = static_cast<Component&>(*target);
            Kill(component);
            // Keeps the object's handle rather than its address, because the object may be killed
            // later in this pass; FreeKilled then skips the entry.
            componentFrees.push_back({component.GetGameObject().Handle(), &component});
        }
    }
    std::erase_if(destroys, [](const PendingDestroy& d) { return !d.target; });
    return any;
}

void Runtime::FreeKilled() {
    // Detach from the systems while every killed component still exists, then free.
    for (Component* c : components) {
        if (c->removed) {
            c->Detach(*this);
            c->ownedTasks.clear();
        }
    }
    // The raw pointers must leave this list before the owning pointers are erased below, or it
    // would dangle.
    std::erase_if(components, [](const Component* c) { return c->removed; });

    for (const PendingFree& f : componentFrees) {
        if (f.object->target == nullptr)
            continue;  // went with its object
        auto& owner = static_cast<GameObject&>(*f.object->target);
        std::erase_if(owner.components, [&](const auto& c) { return c.get() == f.component; });
    }
    componentFrees.clear();

    for (GameObject* object : objectFrees) {
        // An object without a parent is owned by its scene's root list; erasing its entry there
        // releases it.
        auto& siblings = object->parent ? object->parent->children : object->scene->roots;
        std::erase_if(siblings, [&](const auto& o) { return o.get() == object; });
    }
    objectFrees.clear();
}

void Runtime::LateWork() {
    scenes->LateWork(*this);
    KillDueDestroys();
    LateFree();
    // Comes last, so routines stopped by the kills above are freed in the same frame.
    routines.Collect();
}

void Runtime::LateFree() {
    // A killed object's parent may itself be freed in the same pass; free children first so
    // no pointer in objectFrees outlives its owner.
    std::sort(objectFrees.begin(), objectFrees.end(), [](const GameObject* a, const GameObject* b) {
        // Counts the parents: a root has depth 0, its child 1, its grandchild 2, so the grandchild
        // is freed first and the root last.
        auto depth = [](const GameObject* o) {
            int d = 0;
            for (; o->parent != nullptr; o = o->parent)
                ++d;
            return d;
        };
        return depth(a) > depth(b);
    });
    FreeKilled();
}

// The old scene is killed and freed while it is still the active one, so its OnDestroy calls run
// before `next` takes over. Objects in the persistent scene are not touched.
void Runtime::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    for (std::size_t i = 0; i < activeScene->roots.size(); ++i) {
        KillTree(*activeScene->roots[i]);
        objectFrees.push_back(activeScene->roots[i].get());
    }
    LateFree();
    // Drops scheduled destroys whose targets died with the scene; those for surviving objects keep
    // their due time.
    std::erase_if(destroys,
                  [](const PendingDestroy& d) { return !d.target || d.target->target == nullptr; });
    activeScene = std::move(next);
    activeScene->activeSinceFrame = clock.FrameCount();
}

// Both screen getters go through Current(), so they throw when no runtime exists.
int Screen::Width() {
    return Runtime::Current().ScreenWidth();
}
int Screen::Height() {
    return Runtime::Current().ScreenHeight();
}

}  // namespace Platform
