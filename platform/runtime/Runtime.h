#pragma once
// The runtime: the scenes, the objects' lifecycle and the frame loop, with the systems that run in
// it (physics, navigation, animation, routines, task continuations, audio, UI). A backend makes one
// and calls RunFrame once per displayed frame. There is one runtime at a time, reachable through
// Runtime::Current() by the static facades (Time, Input, GameObject::Find, SceneManager...).
//
// Frame order: input (a press on a UI control goes to the control) -> Start for new components ->
// 0..n physics steps of 0.02 s game time (FixedUpdate, agents move, triggers fire) -> Update and
// animators -> routines due -> main-thread continuations of finished tasks -> late scene loads and
// destroys. The backend renders after RunFrame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderList.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/runtime/Scene.h"

namespace Platform {

class AudioMixer;
class Component;
class Transform;
class GameObject;
class MainThreadQueue;
class ThreadPool;
class PhysicsWorld;
class NavigationSystem;
class AnimationSystem;
class RenderRegistry;
class UiSystem;
class SceneDirectory;

class Runtime {
  public:
    struct Options {
        std::size_t workerThreads = 2;
        int screenWidth = 1280;
        int screenHeight = 720;
        // Longest real frame time taken into account (a stalled window must not jump the game).
        float maxRealDelta = 0.25f;
    };

    Runtime();
    explicit Runtime(const Options& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();  // std::logic_error when there is none
    static Runtime* CurrentOrNull();

    // One frame, in the order above.
    void RunFrame(float realDeltaSeconds);
    // Fills `out` from the main camera, the first active light and every visible renderer.
    // Allocation-free once `out` has grown to the scene's size.
    void BuildRenderList(RenderList& out, int screenWidth, int screenHeight);
    // Ends background work without hanging (see ThreadPool::Shutdown); called by the destructor.
    void Shutdown();

    Clock& GetClock() { return clock; }
    InputState& GetInput() { return input; }
    RoutineScheduler& Routines() { return routines; }
    MainThreadQueue& Queue() { return *queue; }
    std::shared_ptr<MainThreadQueue> QueuePtr() { return queue; }
    ThreadPool& Pool() { return *pool; }
    PhysicsWorld& Physics() { return *physics; }
    NavigationSystem& Navigation() { return *navigation; }
    AnimationSystem& Animation() { return *animation; }
    RenderRegistry& Rendering() { return *rendering; }
    UiSystem& Ui() { return *ui; }
    SceneDirectory& Scenes() { return *scenes; }
    AudioMixer& Mixer() { return *mixer; }
    void SetAudioMixer(std::unique_ptr<AudioMixer> replacement);

    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    void SetScreenSize(int width, int height);

    std::size_t ComponentCount() const { return components.size(); }

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneDirectory;
    friend void Destroy(GameObject&, float);
    friend void Destroy(Component&, float);
    friend void DontDestroyOnLoad(GameObject&);
    friend GameObject& Instantiate(const GameObject&, Transform*);

    struct PendingDestroy {
        HandlePtr target;
        double dueTime;
        bool isObject;
    };
    struct PendingFree {
        HandlePtr object;
        Component* component;
    };

    void Register(Component& component);
    void Kill(Component& component);  // OnDestroy, no more calls, references read none
    void KillTree(GameObject& object);
    void ScheduleDestroy(Object& target, bool isObject, float delaySeconds);
    void StartPending();
    void FixedStep();
    void UpdateAll();
    void LateWork();
    bool KillDueDestroys();
    void FreeKilled();
    void LateFree();
    void ReplaceActiveScene(std::unique_ptr<Scene> next);

    Options options;
    Clock clock;
    InputState input;
    RoutineScheduler routines;
    std::shared_ptr<MainThreadQueue> queue;
    std::unique_ptr<ThreadPool> pool;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<NavigationSystem> navigation;
    std::unique_ptr<AnimationSystem> animation;
    std::unique_ptr<RenderRegistry> rendering;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<SceneDirectory> scenes;
    std::unique_ptr<AudioMixer> mixer;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    int screenWidth;
    int screenHeight;

    std::vector<Component*> components;
    std::vector<PendingDestroy> destroys;
    std::vector<PendingFree> componentFrees;
    std::vector<GameObject*> objectFrees;
    bool shutDown = false;
};

struct Screen {
    static int Width();
    static int Height();
};

}  // namespace Platform
