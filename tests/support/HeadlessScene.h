#pragma once
// What every headless scene test starts from: a headless runtime with the content's scenes
// registered, stored settings in a folder of their own, empty scene-parameter stores, and the one
// wait for the workers (a search, a scene's preparation) before a frame. The wait is bounded, so a
// search that never ends fails the test on its frame limit instead of holding it for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"

namespace TestSupport {

// Waits until no worker has work, for a minute at the most.
void WaitForWorkers(Platform::HeadlessBackend& backend);

// Frames until `done` holds (false after `maxFrames`). Before each frame the workers are waited
// for, so whatever a search takes on a loaded machine, its answer is back by the next frame and
// the game's course in frames and game time is the same on every run.
bool RunUntilWorkersDone(Platform::HeadlessBackend& backend, const std::function<bool()>& done,
                         int maxFrames = 3000);

// Frames until `done` holds, where the frames that pass while `waitingForWorkers` holds do not
// count towards `maxFrames` (how many pass depends on the machine, not on the game): the workers
// run alongside the frames instead of in step with them. After a minute of waiting in a row the
// frames count again.
bool RunUntilCountingFramesBetweenWork(Platform::HeadlessBackend& backend,
                                       const std::function<bool()>& done, int maxFrames,
                                       const std::function<bool()>& waitingForWorkers);

class HeadlessScene : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new runtime on a screen of that size, in place of the one SetUp made (the scene that was
    // open goes with the old one).
    void ReopenOnScreen(int width, int height);

    void WaitForWorkers() const { TestSupport::WaitForWorkers(*backend); }
    // Frames until `done` holds, each after the workers are done; false if not within `maxFrames`.
    bool RunInStepWithWorkers(const std::function<bool()>& done, int maxFrames) {
        return TestSupport::RunUntilWorkersDone(*backend, done, maxFrames);
    }

    static std::string ActiveSceneName();
    double Now() const;
    // By name in the active and the persistent scene, hidden objects included.
    static Platform::GameObject* FindAny(const std::string& name);
    // The text of the visible control of that name ("" when there is none).
    static std::string VisibleText(const std::string& name);
    static bool Visible(const std::string& objectName);

    // The component on the active object of that name, or none.
    template <class T>
    static T* FindOn(const std::string& objectName) {
        Platform::GameObject* object = Platform::GameObject::Find(objectName);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // The same, where a test cannot go on without it.
    template <class T>
    static T& On(const std::string& objectName, const char* what) {
        T* found = FindOn<T>(objectName);
        if (found == nullptr)
            throw std::logic_error(std::string("no ") + what + " on \"" + objectName + "\"");
        return *found;
    }

    std::unique_ptr<Platform::HeadlessBackend> backend;
    std::filesystem::path dataDir;
};

}  // namespace TestSupport
