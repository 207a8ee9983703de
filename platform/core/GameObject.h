#pragma once
// Scene objects: name, tag, layer, active flag, transform with ordered children, components.
// An object lives in a scene of the current runtime, or outside any scene as a template that
// Instantiate copies.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Platform {

class Runtime;
class Scene;

class GameObject : public Object {
  public:
    // A new object at the root of the active scene of the current runtime.
    static GameObject& Create(std::string name);
    // A new object under `parent`, in the parent's scene or template.
    static GameObject& Create(std::string name, GameObject& parent);
    // A template: an object outside any scene that gets no lifecycle calls until copied.
    static std::shared_ptr<GameObject> CreateTemplate(std::string name);

    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayer(const std::string& layerName);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    bool IsTemplate() const { return runtime == nullptr; }
    Scene* GetScene() const { return scene; }
    // True from Destroy until the object is gone at the end of the frame (or its delay).
    bool IsDestroyPending() const { return destroyPending; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren() const;  // this object first, then descendants depth first
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInParent() const;  // this object first, then ancestors
    // Removes the component at once: it gets OnDestroy and no more calls; references read none.
    void RemoveComponent(Component& component);
    std::size_t ComponentCount() const { return components.size(); }
    // The component in slot `index` (removed ones included until freed; check IsAlive()).
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    // Whole-scene queries over the active scene and the objects kept across loads. Only active
    // objects are found, as the scenes expect.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // The same into `out` (emptied first), which keeps its storage: no allocation once it has
    // grown, for callers that ask every frame.
    static void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out);

  private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend GameObject& Instantiate(const GameObject&, Transform*);
    friend void Destroy(GameObject&, float);
    friend void Destroy(Component&, float);
    friend void DontDestroyOnLoad(GameObject&);

    GameObject(std::string name, Runtime* runtime, Scene* scene);
    GameObject(const GameObject& other);  // identity and name only; CloneTree does the rest
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original, Runtime* runtime,
                                                 Scene* scene);
    void AttachComponent(std::unique_ptr<Component> component);
    void ActivateTree();  // Awake for components that have not had it, on becoming active
    void ForEachInTree(const std::function<void(GameObject&)>& visit);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool destroyPending = false;
    Runtime* runtime = nullptr;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    Transform transform{*this};
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

// A deep copy of `original` with its children and components, placed at the root of the active
// scene (or under `parent`). References inside the copied hierarchy point into the copy.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const glm::vec3& position,
                        const glm::quat& rotation);
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& originalComponent,
                                                        Transform* parent = nullptr) {
    GameObject& copy = Instantiate(originalComponent.GetGameObject(), parent);
    return *copy.GetComponent<T>();
}

// Destroys the object with its children at the end of the frame, or `delaySeconds` of game time
// later. Destroying a component removes it from its object the same way.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

namespace Detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        throw std::logic_error("this component cannot be copied by Instantiate");
    }
}
}  // namespace Detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Platform::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    component->cloner = &Detail::CloneComponent<T>;
    AttachComponent(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components) {
        if (c->removed)
            continue;
        if (auto* typed = dynamic_cast<T*>(c.get()))
            return typed;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components) {
        if (c->removed)
            continue;
        if (auto* typed = dynamic_cast<T*>(c.get()))
            out.push_back(typed);
    }
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (T* own = GetComponent<T>())
        return own;
    for (const auto& child : children)
        if (T* found = child->GetComponentInChildren<T>())
            return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out) const {
    GetComponents(out);
    for (const auto& child : children)
        child->GetComponentsInChildren(out);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent)
        if (T* found = o->GetComponent<T>())
            return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace Platform
