/*
 * Keeps the registered scenes and one pending load, which is carried out at the end of a frame.
 * RequestLoad stores a pointer to the chosen entry and, for a background load, starts the scene's
 * preparation on the thread pool. LateWork then either raises the operation's progress or swaps in
 * a new scene and runs its build. The worker and the main thread share a small block of atomics;
 * the other state here has no lock. SceneManager's static calls look the scene up and forward to
 * the current runtime.
 */
#include "platform/scene/SceneDirectory.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/tasks/ThreadPool.h"

namespace Platform {

namespace {
// A background load reports this much more progress each frame, then activates at 0.9.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kReadyProgress = 0.9f;
}  // namespace

// Shared with the worker that runs a preparation.
struct SceneDirectory::Preparing {
    std::atomic<float> share{0.0f};
    // Stored with release and read with acquire, so a main thread that sees true also sees what
    // the worker wrote before it. The share is a lone number and needs no such ordering.
    std::atomic<bool> finished{false};
};

// A new entry replaces one with the same name or the same build index; negative indexes do not
// clash with each other. Its preparation starts empty, so SetPreparation has to be called again
// after a scene is registered again.
void SceneDirectory::Register(std::string name, int buildIndex, std::function<void()> build) {
    std::erase_if(entries, [&](const Entry& e) {
        return e.name == name || (buildIndex >= 0 && e.buildIndex == buildIndex);
    });
    entries.push_back({std::move(name), buildIndex, std::move(build), {}});
    pending = nullptr;  // registrations happen at start-up; a pointer into the list may have moved
}

void SceneDirectory::SetPreparation(const std::string& name, ScenePreparation preparation) {
    for (Entry& e : entries) {
        if (e.name == name) {
            e.preparation = std::move(preparation);
            return;
        }
    }
    throw std::invalid_argument("Scene '" + name + "' is not registered");
}

const SceneDirectory::Entry& SceneDirectory::ByName(const std::string& name) const {
    for (const Entry& e : entries)
        if (e.name == name)
            return e;
    throw std::invalid_argument("Scene '" + name + "' is not registered");
}

const SceneDirectory::Entry& SceneDirectory::ByIndex(int buildIndex) const {
    for (const Entry& e : entries)
        if (e.buildIndex == buildIndex)
            return e;
    throw std::out_of_range("No scene with build index " + std::to_string(buildIndex));
}

int SceneDirectory::Count() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const Entry& e) { return e.buildIndex >= 0; }));
}

// The latest request wins. A worker still busy with an earlier preparation holds its own reference
// to that state, so the reset here does not pull it away.
void SceneDirectory::RequestLoad(const Entry& entry, std::shared_ptr<AsyncOperation> op) {
    pending = &entry;
    operation = std::move(op);
    preparing.reset();
    readyShown = false;
    if (!operation || !entry.preparation)
        return;
    preparing = std::make_shared<Preparing>();
    Runtime::Current().Pool().Submit([state = preparing, prepare = entry.preparation] {
        try {
            prepare([&state](float share) {
                state->share.store(std::clamp(share, 0.0f, 1.0f), std::memory_order_relaxed);
            });
        } catch (const std::exception& e) {
            // The build makes whatever is missing itself.
            Log::Write(std::string("scene preparation failed: ") + e.what());
        }
        // Set after a failed preparation too; otherwise one that stopped at half would leave the
        // progress at 0.45 for good.
        state->finished.store(true, std::memory_order_release);
    });
}

void SceneDirectory::AdvanceBackgroundLoad() {
    if (preparing) {
        const float share = preparing->finished.load(std::memory_order_acquire)
                                ? 1.0f
                                : preparing->share.load(std::memory_order_relaxed);
        // A share of 0.5 gives 0.45 and finished work gives 0.9. The max keeps the bar from moving
        // back when a lower share is reported later.
        operation->progress = std::max(operation->progress, kReadyProgress * share);
    } else {
        operation->progress = std::min(kReadyProgress, operation->progress + kProgressPerFrame);
    }
}

void SceneDirectory::LateWork(Runtime& runtime) {
    if (pending == nullptr)
        return;
    if (operation) {
        const bool wasReady = operation->progress >= kReadyProgress - 1e-6f;
        if (!wasReady) {
            AdvanceBackgroundLoad();
            return;
        }
        // Without a preparation, calls one to three give 0.3, 0.6 and 0.9, the fourth sets this
        // flag and the fifth swaps the scene.
        if (!readyShown) {
            readyShown = true;
            return;
        }
    }
    // Copied, and the pending state cleared, before the build runs: the build may register scenes,
    // which moves the entries, or request another load, which must survive as the next pending
    // one.
    const Entry entry = *pending;
    pending = nullptr;
    preparing.reset();
    auto op = std::move(operation);
    runtime.ReplaceActiveScene(std::make_unique<Scene>(entry.name, entry.buildIndex));
    // Comes before the build, so a build that reads settings no longer sees values held for
    // another scene.
    PlayerPrefs::SceneBuilding(entry.name);
    if (entry.build)
        entry.build();
    if (op) {
        op->progress = 1.0f;
        op->done = true;
    }
}

void SceneManager::Register(std::string name, int buildIndex, std::function<void()> build) {
    Runtime::Current().Scenes().Register(std::move(name), buildIndex, std::move(build));
}

void SceneManager::SetPreparation(const std::string& name, ScenePreparation preparation) {
    Runtime::Current().Scenes().SetPreparation(name, std::move(preparation));
}

void SceneManager::LoadScene(const std::string& name) {
    SceneDirectory& d = Runtime::Current().Scenes();
    // With a null operation the next LateWork performs the load at once. ByName throws before
    // RequestLoad runs, so an unknown name leaves an earlier request in place.
    d.RequestLoad(d.ByName(name), nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    SceneDirectory& d = Runtime::Current().Scenes();
    d.RequestLoad(d.ByIndex(buildIndex), nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    SceneDirectory& d = Runtime::Current().Scenes();
    auto op = std::make_shared<AsyncOperation>();
    d.RequestLoad(d.ByIndex(buildIndex), op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    SceneDirectory& d = Runtime::Current().Scenes();
    auto op = std::make_shared<AsyncOperation>();
    d.RequestLoad(d.ByName(name), op);
    return op;
}

const Scene& SceneManager::GetActiveScene() {
    return Runtime::Current().ActiveScene();
}

int SceneManager::SceneCountInBuildSettings() {
    return Runtime::Current().Scenes().Count();
}

}  // namespace Platform
