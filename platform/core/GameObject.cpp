/*
 * Builds, copies, searches and takes apart trees of scene objects. A parent owns its children and
 * components and a scene owns its roots, while the parent, scene and runtime pointers only refer
 * back. A null runtime marks a template: its components are neither registered nor awoken, and
 * removals from it happen at once, whereas objects in a scene go through the runtime. Instantiate
 * depends on its order: prepare identities, clone, link into the tree, register, then awaken.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Layers.h"
#include "platform/runtime/GuardedCall.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

GameObject::GameObject(std::string name_, Runtime* runtime_, Scene* scene_)
    : name(std::move(name_)), runtime(runtime_), scene(scene_) {}

GameObject::~GameObject() {
    // Children first, then own components, so nothing outlives what it may point at.
    children.clear();
    components.clear();
}

Scene::Scene(std::string name_, int buildIndex_)
    : name(std::move(name_)), buildIndex(buildIndex_) {}
Scene::~Scene() = default;

GameObject& GameObject::Create(std::string name) {
    Runtime& runtime = Runtime::Current();
    Scene& scene = runtime.ActiveScene();
    // make_unique cannot reach the private constructor, hence the plain new here and in the
    // functions below.
    scene.roots.push_back(
        std::unique_ptr<GameObject>(new GameObject(std::move(name), &runtime, &scene)));
    return *scene.roots.back();
}

GameObject& GameObject::Create(std::string name, GameObject& parent) {
    auto object =
        std::unique_ptr<GameObject>(new GameObject(std::move(name), parent.runtime, parent.scene));
    object->parent = &parent;
    parent.children.push_back(std::move(object));
    return *parent.children.back();
}

std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::shared_ptr<GameObject>(new GameObject(std::move(name), nullptr, nullptr));
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value >= 32)
        throw std::out_of_range("layer outside 0..31");
    layer = value;
}

void GameObject::SetLayer(const std::string& layerName) {
    layer = LayerMask::NameToLayer(layerName);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent)
        if (!o->activeSelf)
            return false;
    return true;
}

// Switching on awakens the tree only if the ancestors are active too; otherwise it waits until an
// ancestor is switched on and ActivateTree comes down to this object. Switching off changes just
// the flag, which ActiveInHierarchy reads afresh on each query.
void GameObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    activeSelf = value;
    if (value && runtime != nullptr && ActiveInHierarchy())
        ActivateTree();
}

void GameObject::ActivateTree() {
    // An inactive child ends the descent here, so its subtree waits for its own SetActive.
    if (!activeSelf || destroyPending)
        return;
    // Index loops: an Awake may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The reference stays good when Awake adds components: a growing vector moves the
        // pointers, not the components.
        Component& c = *components[i];
        if (!c.awoken && !c.removed) {
            // Set before the call, so that an Awake which leads back here, for example by
            // switching the object off and on, does not run twice.
            c.awoken = true;
            CallGuarded(c, &Component::Awake, "Awake");
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->ActivateTree();
}

// Visits parents before children. The visitor must not add or remove children in a list being
// walked, because the range loop would lose its place.
void GameObject::ForEachInTree(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    for (const auto& child : children)
        child->ForEachInTree(visit);
}

// The component has its owner and its slot before Awake runs, so Awake can reach the object and
// its other components. On an inactive object Awake is left to ActivateTree.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    if (runtime == nullptr)
        return;
    runtime->Register(c);
    if (ActiveInHierarchy()) {
        c.awoken = true;
        CallGuarded(c, &Component::Awake, "Awake");
    }
}

void GameObject::RemoveComponent(Component& component) {
    if (component.owner != this || component.removed)
        return;
    // In a template the component is freed right here, and the caller's reference dangles
    // afterwards.
    if (runtime == nullptr) {
        std::erase_if(components, [&](const auto& c) { return c.get() == &component; });
        return;
    }
    runtime->Kill(component);
    // The slot stays filled until this entry is handled, so index loops over the components keep
    // their place and a component can remove itself during its own call.
    runtime->componentFrees.push_back({Handle(), &component});
}

// Copies depth first and leaves out removed components and children waiting for destruction. The
// returned top object has no parent yet, and nothing is registered or awoken; Instantiate does
// that once the tree is complete.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original, Runtime* runtime,
                                                  Scene* scene) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(original));
    copy->runtime = runtime;
    copy->scene = scene;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->transform.SetLocalPosition(original.transform.LocalPosition());
    copy->transform.SetLocalRotation(original.transform.LocalRotation());
    copy->transform.SetLocalScale(original.transform.LocalScale());
    for (const auto& c : original.components) {
        if (c->removed)
            continue;
        if (c->cloner == nullptr)
            throw std::logic_error("component added without AddComponent");
        // The component's copy constructor runs while the new owner pointer is still null, so it
        // must not ask for its object or transform.
        std::unique_ptr<Component> clone = c->cloner(*c);
        clone->owner = copy.get();
        // Set again because a derived copy constructor that default-constructs its Component base
        // would leave it null, and the copy could then not be copied itself.
        clone->cloner = c->cloner;
        copy->components.push_back(std::move(clone));
    }
    for (const auto& child : original.children) {
        if (child->destroyPending)
            continue;
        std::unique_ptr<GameObject> childCopy = CloneTree(*child, runtime, scene);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

// GameObject's copy constructor is private in spirit: only CloneTree uses it, to give the copy
// the identity prepared for it. Fields are filled in by CloneTree.
GameObject::GameObject(const GameObject& other) : Object(other), name(other.name) {}

namespace {
void PrepareHandles(const GameObject& original, Detail::CloneMap& map,
                    std::vector<const Component*>& scratch);
}

// The original may be a template or a live object, but the parent must be in a scene. An exception
// while cloning leaves the scene as it was, because the copy is linked in only afterwards.
GameObject& Instantiate(const GameObject& original, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    GameObject* const parentObject = parent ? &parent->GetGameObject() : nullptr;
    Scene* const scene = parentObject ? parentObject->scene : &runtime.ActiveScene();
    if (parentObject != nullptr && parentObject->IsTemplate())
        throw std::logic_error("Instantiate under a template");

    // References held inside the copied hierarchy must point at the copies: prepare one new
    // identity per original object and component, then copy with that map in force.
    Detail::CloneMap map;
    std::vector<const Component*> scratch;
    PrepareHandles(original, map, scratch);
    std::unique_ptr<GameObject> copy;
    {
        Detail::CloneMap*& active = Detail::ActiveCloneMap();
        // Saving the previous map allows one Instantiate to run inside another's cloning. It is
        // put back on a throw as well, or the active pointer would keep pointing at a local that
        // is gone.
        Detail::CloneMap* const previous = active;
        active = &map;
        try {
            copy = GameObject::CloneTree(original, &runtime, scene);
        } catch (...) {
            active = previous;
            throw;
        }
        active = previous;
    }
    // Only the top object is renamed: "Enemy" becomes "Enemy(Clone)" while its children keep their
    // names.
    copy->name = original.name + "(Clone)";

    // Taken before the pointer is moved away; the object itself stays at the same address.
    GameObject& result = *copy;
    if (parentObject != nullptr) {
        copy->parent = parentObject;
        parentObject->children.push_back(std::move(copy));
    } else {
        scene->roots.push_back(std::move(copy));
    }
    // The whole tree is registered before the first Awake, inactive objects included, so an Awake
    // meets no half-registered siblings or children.
    result.ForEachInTree([&](GameObject& o) {
        for (const auto& c : o.components)
            runtime.Register(*c);
    });
    if (result.ActiveInHierarchy())
        result.ActivateTree();
    return result;
}

// In an active copy Awake runs inside the nested call, ahead of both setters, so it sees the
// transform copied from the original.
GameObject& Instantiate(const GameObject& original, const glm::vec3& position,
                        const glm::quat& rotation) {
    GameObject& copy = Instantiate(original, nullptr);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    return copy;
}

namespace {
// Walks the whole original before any cloning, since a reference may point to an object that is
// copied later. The scratch list is shared to reuse its storage: it is cleared for each object
// because GetComponents appends, and it is finished with before the recursion refills it.
void PrepareHandles(const GameObject& original, Detail::CloneMap& map,
                    std::vector<const Component*>& scratch) {
    map.handles.emplace(original.Handle().get(), std::make_shared<ObjectHandle>());
    scratch.clear();
    original.GetComponents(scratch);
    for (const Component* c : scratch)
        map.handles.emplace(c->Handle().get(), std::make_shared<ObjectHandle>());
    const Transform& t = original.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        PrepareHandles(t.GetChild(i).GetGameObject(), map, scratch);
}

// Depth first, an object before its children. With firstOnly the list must be empty on entry,
// because a filled one is taken to mean that the match has been found.
void FindInTree(GameObject& o, const std::function<bool(GameObject&)>& match,
                std::vector<GameObject*>& out, bool firstOnly) {
    // Callers start at the roots, so testing each object's own flag on the way down gives the same
    // answer as ActiveInHierarchy without climbing back up.
    if (!o.ActiveSelf())
        return;  // an inactive object hides its whole subtree
    if (match(o)) {
        out.push_back(&o);
        if (firstOnly)
            return;
    }
    Transform& t = o.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        FindInTree(t.GetChild(i).GetGameObject(), match, out, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

// The active scene is searched before the persistent one, so with firstOnly its object wins over a
// kept object that also matches.
void FindAllInto(const std::function<bool(GameObject&)>& match, bool firstOnly,
                 std::vector<GameObject*>& out) {
    out.clear();
    Runtime& runtime = Runtime::Current();
    for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            FindInTree(scene->GetRoot(i), match, out, firstOnly);
            if (firstOnly && !out.empty())
                return;
        }
    }
}

// The same search and order as FindAllInto, with a new list for each call.
std::vector<GameObject*> FindAll(const std::function<bool(GameObject&)>& match, bool firstOnly) {
    std::vector<GameObject*> out;
    Runtime& runtime = Runtime::Current();
    for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            FindInTree(scene->GetRoot(i), match, out, firstOnly);
            if (firstOnly && !out.empty())
                return out;
        }
    }
    return out;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    const auto found =
        FindAll([&](GameObject& o) { return o.Name() == name && !o.IsDestroyPending(); }, true);
    return found.empty() ? nullptr : found.front();
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    const auto found =
        FindAll([&](GameObject& o) { return o.Tag() == tag && !o.IsDestroyPending(); }, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    return FindAll([&](GameObject& o) { return o.Tag() == tag && !o.IsDestroyPending(); }, false);
}

void GameObject::FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) {
    FindAllInto([&](GameObject& o) { return o.Tag() == tag && !o.IsDestroyPending(); }, false, out);
}

// For a template the delay is ignored: a child is freed at once, and a top-level template is left
// to its shared_ptr holders. For scene objects the flag passed on is true for a whole object and
// false for a component.
void Destroy(GameObject& object, float delaySeconds) {
    if (object.IsTemplate()) {
        if (object.parent != nullptr)
            std::erase_if(object.parent->children,
                          [&](const auto& c) { return c.get() == &object; });
        return;
    }
    object.runtime->ScheduleDestroy(object, true, delaySeconds);
}

void Destroy(Component& component, float delaySeconds) {
    GameObject& owner = component.GetGameObject();
    if (owner.IsTemplate()) {
        owner.RemoveComponent(component);
        return;
    }
    owner.runtime->ScheduleDestroy(component, false, delaySeconds);
}

// Climbs to the root first, so calling this on a child keeps the whole tree it belongs to.
void DontDestroyOnLoad(GameObject& object) {
    if (object.IsTemplate())
        return;
    GameObject* root = &object;
    while (root->parent != nullptr)
        root = root->parent;
    Runtime& runtime = *root->runtime;
    Scene& persistent = runtime.PersistentScene();
    if (root->scene == &persistent)
        return;
    auto& from = root->scene->roots;
    const auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == root; });
    if (it == from.end())
        return;
    // Moving the pointer out leaves a null entry, so the erase below frees nothing. The iterator
    // survives the push_back because the check above ensures that the two lists differ.
    persistent.roots.push_back(std::move(*it));
    from.erase(it);
    // Each object stores its own scene pointer, and Create and Instantiate read it from the
    // parent, so the whole tree has to be updated.
    root->ForEachInTree([&](GameObject& o) { o.scene = &persistent; });
}

}  // namespace Platform
