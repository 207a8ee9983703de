/*
 * Gives each test a fresh headless backend with its own data directory, empty settings and cleared
 * scene parameters, and takes them down again afterwards. The free functions run frames until a
 * condition holds while keeping slow worker threads from using up the frame limit. The lookups
 * read the current runtime, so they need a living backend.
 */
#include "HeadlessScene.h"

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "content/scenes/Scenes.h"
#include "match/Dependency/SceneLoading.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/UiSystem.h"

namespace TestSupport {

namespace {

// Long enough for any search of a test on a loaded machine under a sanitizer; only a search
// that never ends reaches it.
constexpr std::chrono::seconds kLongestWait{60};

void ClearSceneParameters() {
    // The stores live for the whole run of the program, which here spans every test.
    ::Kestrix::Dependency::SceneLoading::Context().Clear();
    ::Kestrix::Dependency::SceneLoading1::Context().Clear();
}

// Depth first, the root itself before its children, and the first match wins. Active state is not
// checked, so hidden objects are found too.
Platform::GameObject* FindIn(Platform::GameObject& root, const std::string& name) {
    if (root.Name() == name)
        return &root;
    Platform::Transform& transform = root.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        if (Platform::GameObject* found = FindIn(transform.GetChild(i).GetGameObject(), name))
            return found;
    return nullptr;
}

}  // namespace

// Blocks without running frames until the pool is idle or 60 s have passed. It returns the same
// way in both cases, so the caller's own condition must tell whether the work finished.
void WaitForWorkers(Platform::HeadlessBackend& backend) {
    const Platform::ThreadPool& pool = backend.GetRuntime().Pool();
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    while (pool.Busy() != 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// The wait comes before each check of `done`, so work already handed to the pool costs real time
// instead of frames.
bool RunUntilWorkersDone(Platform::HeadlessBackend& backend, const std::function<bool()>& done,
                         int maxFrames) {
    return backend.RunUntil(
        [&] {
            WaitForWorkers(backend);
            return done();
        },
        maxFrames);
}

// With a limit of 100, a search that spans 500 frames uses none of it as long as
// `waitingForWorkers` stays true for less than 60 s. A condition that already holds returns before
// any frame runs.
bool RunUntilCountingFramesBetweenWork(Platform::HeadlessBackend& backend,
                                       const std::function<bool()>& done, int maxFrames,
                                       const std::function<bool()>& waitingForWorkers) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point waitingSince{};
    bool waiting = false;
    for (int frames = 0; frames < maxFrames;) {
        if (done())
            return true;
        const bool nowWaiting = waitingForWorkers();
        // The clock starts when a wait begins, not on each waiting frame, so separate waits get 60
        // s each.
        if (nowWaiting && !waiting)
            waitingSince = Clock::now();
        waiting = nowWaiting;
        // Past 60 s a waiting frame counts like any other, which guarantees that the loop ends.
        // The short sleep leaves the processor to the workers.
        if (waiting && Clock::now() - waitingSince < kLongestWait)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        else
            ++frames;
        backend.RunFrame();
    }
    // The last frame may have met the condition after the loop's final check.
    return done();
}

void HeadlessScene::SetUp() {
    std::random_device seed;
    // A random suffix keeps test processes running side by side out of each other's settings.
    dataDir =
        std::filesystem::temp_directory_path() / ("kestrix-scene-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    Platform::Application::SetDataDir(dataDir.string());
    // Reloading has to follow the change of directory, so that the settings come from the new,
    // empty one.
    Platform::PlayerPrefs::Reload();
    ClearSceneParameters();
    backend = std::make_unique<Platform::HeadlessBackend>();
    Content::RegisterScenes();
}

void HeadlessScene::TearDown() {
    // The backend goes first, while the data directory it ran with is still set and present.
    backend.reset();
    ClearSceneParameters();
    Platform::Application::SetDataDir("");
    Platform::PlayerPrefs::Reload();
    std::error_code ignored;
    // With the error code passed in, a directory that cannot be removed does not throw out of the
    // teardown.
    std::filesystem::remove_all(dataDir, ignored);
}

void HeadlessScene::ReopenOnScreen(int width, int height) {
    // Assigning the new backend directly would build it while the old one still lived. The loaded
    // scene goes with the old one, but settings and data directory stay.
    backend.reset();
    Platform::HeadlessBackend::Options options;
    options.screenWidth = width;
    options.screenHeight = height;
    backend = std::make_unique<Platform::HeadlessBackend>(options);
    Content::RegisterScenes();
}

std::string HeadlessScene::ActiveSceneName() {
    return Platform::SceneManager::GetActiveScene().Name();
}

double HeadlessScene::Now() const {
    return backend->GetRuntime().GetClock().GameTime();
}

Platform::GameObject* HeadlessScene::FindAny(const std::string& name) {
    Platform::Runtime& runtime = Platform::Runtime::Current();
    for (Platform::Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (Platform::GameObject* found = FindIn(scene->GetRoot(i), name))
                return found;
    return nullptr;
}

std::string HeadlessScene::VisibleText(const std::string& name) {
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    for (const Platform::UiControl* control : visible)
        if (control->GetGameObject().Name() == name && !control->DisplayText().empty())
            return control->DisplayText();
    // An empty result means either that no visible control has this name or that those with it
    // show no text.
    return {};
}

bool HeadlessScene::Visible(const std::string& objectName) {
    const Platform::GameObject* object = Platform::GameObject::Find(objectName);
    return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace TestSupport
