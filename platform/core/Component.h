#pragma once
// The base of everything that sits on a scene object: lifecycle calls, routines, owned tasks and
// the named operations that animation clip events call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Task.h"

namespace Platform {

class Collider;
class GameObject;
class Runtime;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    // A copy (made by Instantiate) keeps the settings and the event bindings, not the attachment.
    Component(const Component& other);
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, not removed, and its object active in the hierarchy: the condition for any call.
    bool IsActiveAndEnabled() const;

    // Lifecycle, called by the runtime on the main thread. Inactive objects get no calls.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDestroy() {}
    // The application is quitting: called once before background work is waited for, so a
    // component can tell its work to stop (nothing is destroyed yet).
    virtual void OnApplicationQuit() {}

    // Routines run on the main thread and stop with this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls `action` after `firstDelay` seconds of game time and then every `period` seconds.
    void InvokeRepeating(std::function<void()> action, float firstDelay, float period);
    void CancelInvoke();

    // Keeps a task (a match loop, say) alive as long as this component: once the component is
    // destroyed the task is never resumed again and its frames are freed.
    void StartTask(Task<void> task);

    // Registers the named operation that animation clip events on this object call (one per name
    // and component; binding a name again replaces it). Copies made by Instantiate keep the
    // binding.
    template <class T>
    void BindAnimationEvent(std::string name, void (T::*operation)()) {
        auto call = [operation](Component& self) { (static_cast<T&>(self).*operation)(); };
        for (EventBinding& b : eventBindings) {
            if (b.name == name) {
                b.call = call;
                return;
            }
        }
        eventBindings.push_back({std::move(name), call});
    }
    // Calls every operation bound to `name`; false when none is bound.
    bool InvokeAnimationEvent(const std::string& name);

  protected:
    // Engine components register themselves with the runtime's systems through these.
    virtual void Attach(Runtime& /*runtime*/) {}
    virtual void Detach(Runtime& /*runtime*/) {}
    virtual void OnEnabledChanged() {}

  private:
    friend class GameObject;
    friend class Runtime;

    struct EventBinding {
        std::string name;
        std::function<void(Component&)> call;
    };

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool removed = false;
    std::unique_ptr<Component> (*cloner)(const Component&) = nullptr;
    std::vector<EventBinding> eventBindings;
    std::vector<Task<void>> ownedTasks;
    std::vector<RoutineHandle> repeatingCalls;
};

}  // namespace Platform
