/*
 * Implements what components share: enabling, routines, repeating calls, owned tasks and animation
 * events. Routines go to the current runtime with the component as their owner, while tasks are
 * stored in the component itself. Starting a routine throws for a template or without a runtime,
 * whereas stopping one then does nothing.
 */
#include "platform/core/Component.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {
// Runs until its routine is stopped: with a first delay of 2 and a period of 5, the action is due
// at about 2, 7 and 12 seconds. The action is taken by value so that the coroutine frame keeps it
// across the waits.
Routine RepeatEvery(std::function<void()> action, float firstDelay, float period) {
    co_await WaitForSeconds{firstDelay};
    for (;;) {
        action();
        co_await WaitForSeconds{period};
    }
}

Runtime& RuntimeOf(const Component& c, const char* what) {
    Runtime* r = c.GetGameObject().IsTemplate() ? nullptr : Runtime::CurrentOrNull();
    if (r == nullptr)
        throw std::logic_error(std::string(what) + " needs a component in a scene");
    return *r;
}
}  // namespace

// The owner and the awoken, started and removed flags keep their defaults, so a copy begins its
// own lifecycle; tasks and repeating calls stay with the original.
Component::Component(const Component& other)
    : Object(other),
      enabled(other.enabled),
      cloner(other.cloner),
      eventBindings(other.eventBindings) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    OnEnabledChanged();
}

bool Component::IsActiveAndEnabled() const {
    return !removed && enabled && owner != nullptr && owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RuntimeOf(*this, "StartRoutine").Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Runtime* r = Runtime::CurrentOrNull())
        r->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Runtime* r = Runtime::CurrentOrNull())
        r->Routines().StopAll(*this);
    repeatingCalls.clear();
}

void Component::InvokeRepeating(std::function<void()> action, float firstDelay, float period) {
    // The handle is kept so that CancelInvoke can stop these calls and leave other routines
    // running.
    repeatingCalls.push_back(StartRoutine(RepeatEvery(std::move(action), firstDelay, period)));
}

void Component::CancelInvoke() {
    for (const RoutineHandle h : repeatingCalls)
        StopRoutine(h);
    repeatingCalls.clear();
}

void Component::StartTask(Task<void> task) {
    if (!task.Valid() || task.IsCompleted())
        return;  // finished at once: nothing to keep
    task.SetOwner(Handle());
    ownedTasks.push_back(std::move(task));
}

bool Component::InvokeAnimationEvent(const std::string& name) {
    bool any = false;
    for (std::size_t i = 0; i < eventBindings.size(); ++i) {
        if (eventBindings[i].name != name)
            continue;
        // Copy first: the operation may bind further events and move the list.
        const auto call = eventBindings[i].call;
        call(*this);
        any = true;
    }
    return any;
}

}  // namespace Platform
