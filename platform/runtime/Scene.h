#pragma once
// A scene: a named set of root objects. The runtime holds the active scene and one more that keeps
// the objects marked to survive scene loads.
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

  private:
    friend class GameObject;
    friend class Runtime;
    friend class Transform;
    friend GameObject& Instantiate(const GameObject&, Transform*);
    friend void DontDestroyOnLoad(GameObject&);
    std::string name;
    int buildIndex;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace Platform
