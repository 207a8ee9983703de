#include "platform/scene/SceneDirectory.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {
// A background load reports this much more progress each frame, then activates at 0.9.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kReadyProgress = 0.9f;
}  // namespace

void SceneDirectory::Register(std::string name, int buildIndex, std::function<void()> build) {
    std::erase_if(entries, [&](const Entry& e) {
        return e.name == name || (buildIndex >= 0 && e.buildIndex == buildIndex);
    });
    entries.push_back({std::move(name), buildIndex, std::move(build)});
    pending = nullptr;  // registrations happen at start-up; a pointer into the list may have moved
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

void SceneDirectory::RequestLoad(const Entry& entry, std::shared_ptr<AsyncOperation> op) {
    pending = &entry;
    operation = std::move(op);
}

void SceneDirectory::LateWork(Runtime& runtime) {
    if (pending == nullptr)
        return;
    if (operation && operation->progress < kReadyProgress - 1e-6f) {
        operation->progress = std::min(kReadyProgress, operation->progress + kProgressPerFrame);
        return;
    }
    const Entry entry = *pending;
    pending = nullptr;
    auto op = std::move(operation);
    runtime.ReplaceActiveScene(std::make_unique<Scene>(entry.name, entry.buildIndex));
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

void SceneManager::LoadScene(const std::string& name) {
    SceneDirectory& d = Runtime::Current().Scenes();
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
