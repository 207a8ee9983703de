#pragma once
// A scene: a named set of root objects. The runtime holds the active scene and one more that keeps
// the objects marked to survive scene loads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
class Transform;

class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    std::size_t RootCount() const { return roots.size(); }
    GameObject& GetRoot(std::size_t index) const { return *roots.at(index); }
    // The frame at whose end this scene became the active one: its objects first run in the
    // next frame, and the screen shows them laid out once that frame has been drawn.
    std::int64_t ActiveSinceFrame() const { return activeSinceFrame; }
    bool HasBeenShown(std::int64_t currentFrame) const {
        return currentFrame >= activeSinceFrame + 2;
    }

  private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;
    friend GameObject& Instantiate(const GameObject&, Transform*);
    friend void DontDestroyOnLoad(GameObject&);
    std::string name;
    int buildIndex;
    // The first scene (made with the runtime, never loaded) counts as shown from the start: what
    // is put into it before the first frame is there as the frames begin.
    std::int64_t activeSinceFrame = -2;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace Platform
