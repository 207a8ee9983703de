#pragma once
// Scenes registered by name and build index with the code that builds them. LoadScene takes effect
// at the end of the frame; LoadSceneAsync gives an operation whose progress grows to 0.9 before
// the scene replaces the active one and the operation is done. A scene may have a preparation:
// work that makes its content ahead of the build on a worker thread while a background load runs;
// the progress then follows that work. Without one it grows over a few frames. Progress 0.9 holds
// for one whole frame, so a loading screen shows its full bar before the scene. Objects marked
// DontDestroyOnLoad survive; everything else of the old scene is destroyed.
#include <functional>
#include <memory>
#include <string>

namespace Platform {

class Scene;

class AsyncOperation {
  public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }

  private:
    friend class SceneDirectory;
    float progress = 0.0f;
    bool done = false;
};

// Runs on a worker thread and reports the share of its work done (0 to 1) as it goes. It may only
// touch what is safe to use from any thread (the content caches, not the scene).
using ScenePreparation = std::function<void(const std::function<void(float)>& reportShare)>;

struct SceneManager {
    static void Register(std::string name, int buildIndex, std::function<void()> build);
    // For a registered scene; std::invalid_argument for an unknown one.
    static void SetPreparation(const std::string& name, ScenePreparation preparation);
    static void LoadScene(const std::string& name);  // std::invalid_argument for an unknown scene
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const Scene& GetActiveScene();
    static int SceneCountInBuildSettings();
};

}  // namespace Platform
