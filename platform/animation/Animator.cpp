/*
 * Runs a state machine that plays clips on a skeleton. Advance moves the state's clock, fires the
 * clip's events, takes at most one transition, updates the state's behaviours and samples the clip
 * into the pose. Setting a parameter only writes to values; it has its effect when Advance next
 * tests the transitions. SetController starts everything afresh, so parameters set before it are
 * lost.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {
const std::string kNoState;
}

// Controller and skeleton are shared with the original, but the calls below give the copy its own
// values, behaviours and pose. It starts in no state, not in the original's.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), skeleton(other.skeleton), speed(other.speed) {
    SetController(controller);
    SetSkeleton(skeleton);
}

void Animator::Attach(Runtime& runtime) {
    runtime.Animation().Add(this);
}
void Animator::Detach(Runtime& runtime) {
    runtime.Animation().Remove(this);
}

void Animator::Awake() {
    // A pose that already fits the skeleton is kept; only one of the wrong size is reset.
    if (skeleton && pose.local.size() != skeleton->bones.size())
        pose.Reset(*skeleton);
}

void Animator::SetController(AnimatorControllerPtr value) {
    controller = std::move(value);
    // No state is entered yet; the first Advance does that, so OnStateEnter does not run from
    // here.
    state = -1;
    stateTime = 0.0f;
    values.clear();
    behaviours.clear();
    if (!controller)
        return;
    // Entries follow the order of the controller's parameters, so an index from FindParameter
    // serves for both lists.
    for (const AnimatorParameter& p : controller->parameters)
        values.push_back(p.defaultValue ? 1 : 0);
    MakeBehaviours();
}

void Animator::MakeBehaviours() {
    behaviours.resize(controller->states.size());
    for (std::size_t s = 0; s < controller->states.size(); ++s)
        for (const auto& make : controller->states[s].behaviours)
            behaviours[s].push_back(make());
}

void Animator::SetSkeleton(SkeletonPtr rig) {
    skeleton = std::move(rig);
    if (skeleton)
        pose.Reset(*skeleton);
}

int Animator::ParameterIndex(const std::string& name) const {
    return controller ? controller->FindParameter(name) : -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    // A name the controller lacks gives -1 and the write is dropped; GetBool answers false for it.
    const int i = ParameterIndex(name);
    if (i >= 0)
        values[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    const int i = ParameterIndex(name);
    return i >= 0 && values[static_cast<std::size_t>(i)] != 0;
}

// A trigger is stored like a bool and stays set until a transition that tests it is taken or
// ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
    SetBool(name, true);
}
void Animator::ResetTrigger(const std::string& name) {
    SetBool(name, false);
}

const std::string& Animator::CurrentStateName() const {
    if (!controller || state < 0)
        return kNoState;
    return controller->states[static_cast<std::size_t>(state)].name;
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    AnimatorStateInfo info;
    info.stateIndex = state;
    info.time = stateTime;
    if (controller && state >= 0) {
        const AnimatorState& s = controller->states[static_cast<std::size_t>(state)];
        info.length = s.clip ? s.clip->length : 0.0f;
        // This is not wrapped: 5 seconds into a 2 second clip gives 2.5, even when looping.
        // Without a clip, or with one of no length, it is 1, so an exit time of up to 1 is met at
        // once.
        info.normalizedTime = info.length > 0.0f ? stateTime / info.length : 1.0f;
    }
    return info;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const int i = controller->FindParameter(c.parameter);
        // A condition on an unknown parameter never holds, which blocks its transition. Advance
        // relies on this when it uses the index unchecked.
        if (i < 0)
            return false;
        if ((values[static_cast<std::size_t>(i)] != 0) != c.value)
            return false;
    }
    if (t.hasExitTime && CurrentStateInfo().normalizedTime < t.exitTime)
        return false;
    return true;
}

void Animator::Enter(int index) {
    state = index;
    stateTime = 0.0f;
    // Bones the new clip has no track for would otherwise keep the pose of the state just left.
    if (skeleton)
        pose.Reset(*skeleton);
    const AnimatorStateInfo info = CurrentStateInfo();
    for (auto& b : behaviours[static_cast<std::size_t>(index)])
        b->OnStateEnter(*this, info);
}

// Fires the events in the span after from, up to and including to, so an event on the border of
// two advances fires once.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from)
        return;
    const bool loop = controller->states[static_cast<std::size_t>(state)].loop;
    const float length = clip.length;
    GameObject& object = GetGameObject();
    auto fire = [&](const AnimationEvent& e) {
        // The count is read again on each turn because a called operation may change the object's
        // components.
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (c.IsAlive())
                c.InvokeAnimationEvent(e.functionName);
        }
    };
    // A clip of no length takes this path even when looping, which keeps the divisions below from
    // dividing by zero.
    if (!loop || length <= 0.0f) {
        for (const AnimationEvent& e : clip.events)
            if (e.time > from && e.time <= to && e.time <= std::max(length, 0.0f) + 1e-6f)
                fire(e);
        return;
    }
    // A looping clip fires its events once per pass through them.
    const auto firstCycle = static_cast<long>(std::floor(from / length));
    const auto lastCycle = static_cast<long>(std::floor(to / length));
    // With length 2 and an event at 0.5, a step from 1.9 to 4.6 covers cycles 0 to 2. The
    // candidates are 0.5, 2.5 and 4.5, and the last two fire.
    for (long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float base = static_cast<float>(cycle) * length;
        for (const AnimationEvent& e : clip.events) {
            const float t = base + e.time;
            if (t > from && t <= to)
                fire(e);
        }
    }
}

void Animator::Advance(float dt) {
    if (!controller || controller->states.empty())
        return;
    if (state < 0)
        Enter(controller->defaultState);

    const AnimatorState* current = &controller->states[static_cast<std::size_t>(state)];
    // Events at time 0 belong to the first advance of a state.
    const float from = stateTime == 0.0f ? -1e-6f : stateTime;
    stateTime += dt * speed * current->speed;
    // Events come before transitions, so those reached in this step fire even if the state is left
    // in the same step.
    if (current->clip)
        FireEvents(*current->clip, from, stateTime);
    if (!IsAlive() || state < 0)
        return;  // an event removed this animator

    // Pass 0 tries the any-state transitions and pass 1 those of the current state. In each, the
    // first in list order that holds wins.
    for (int pass = 0; pass < 2; ++pass) {
        // Transitions from any state take precedence over those of the current state.
        bool taken = false;
        for (const AnimatorTransition& t : controller->transitions) {
            const bool fromHere =
                pass == 0 ? t.from == AnimatorTransition::kAnyState : t.from == state;
            if (!fromHere)
                continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target on every advance.
            if (t.from == AnimatorTransition::kAnyState && t.to == state && !t.canTransitionToSelf)
                continue;
            if (!ConditionsHold(t))
                continue;
            // Triggers are cleared before the exit and enter callbacks, so one set again by a
            // callback survives for a later transition.
            for (const TransitionCondition& c : t.conditions) {
                const int i = controller->FindParameter(c.parameter);
                if (controller->parameters[static_cast<std::size_t>(i)].type ==
                    ParameterType::Trigger)
                    values[static_cast<std::size_t>(i)] =
                        0;  // a trigger is used up by its transition
            }
            // Taken before Enter resets the clock, so OnStateExit sees how long the old state ran.
            const AnimatorStateInfo leaving = CurrentStateInfo();
            for (auto& b : behaviours[static_cast<std::size_t>(state)])
                b->OnStateExit(*this, leaving);
            Enter(t.to);
            taken = true;
            break;
        }
        if (taken)
            break;
    }

    // Read again because a transition may have changed the state; a newly entered state gets its
    // first OnStateUpdate in this same advance.
    current = &controller->states[static_cast<std::size_t>(state)];
    const AnimatorStateInfo info = CurrentStateInfo();
    for (auto& b : behaviours[static_cast<std::size_t>(state)])
        b->OnStateUpdate(*this, info);

    if (skeleton && current->clip) {
        const float length = current->clip->length;
        float t = stateTime;
        // At 2.5 seconds into a 2 second clip, a looping state samples 0.5 and any other holds the
        // end at 2.
        if (length > 0.0f)
            t = current->loop ? std::fmod(stateTime, length) : std::min(stateTime, length);
        current->clip->Sample(t, pose);
        pose.Finish(*skeleton);
    }
}

}  // namespace Platform
