#pragma once
// Scenes registered by name and build index with the code that builds them. LoadScene takes effect
// at the end of the frame; LoadSceneAsync gives an operation whose progress grows over a few frames
// to 0.9 before the scene replaces the active one and the operation is done. Objects marked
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

struct SceneManager {
    static void Register(std::string name, int buildIndex, std::function<void()> build);
    static void LoadScene(const std::string& name);  // std::invalid_argument for an unknown scene
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const Scene& GetActiveScene();
    static int SceneCountInBuildSettings();
};

}  // namespace Platform
