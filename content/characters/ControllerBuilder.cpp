/*
 * Assembles an animator controller from plain description data, resolving clip and state names as
 * it goes. Parameters are added first, then all states, then the entry state and the transitions,
 * because the last two look states up by name. A name that cannot be resolved throws, and the
 * half-built controller is dropped.
 */
#include "content/characters/ControllerBuilder.h"

#include <memory>
#include <stdexcept>

namespace Content {
namespace {

// Turns FindState's negative result into an exception, so a misspelt name cannot slip into the
// controller as an index.
int StateIndex(const Platform::AnimatorController& controller, const std::string& name) {
    const int index = controller.FindState(name);
    if (index < 0)
        throw std::out_of_range("controller has no state \"" + name + "\"");
    return index;
}

}  // namespace

Platform::AnimatorControllerPtr BuildAnimatorController(
    const AnimatorControllerDesc& desc,
    const std::map<std::string, Platform::AnimationClipPtr>& clips,
    const BehaviourBinder& bindBehaviour) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    for (const AnimatorParameterDesc& p : desc.parameters)
        controller->AddParameter(
            p.name, p.trigger ? Platform::ParameterType::Trigger : Platform::ParameterType::Bool);
    for (const AnimatorStateDesc& s : desc.states) {
        const auto clip = clips.find(s.clip);
        if (clip == clips.end())
            throw std::out_of_range("no clip \"" + s.clip + "\" for state " + s.name);
        const int index = controller->AddState(s.name, clip->second, clip->second->loop);
        // An empty binder is the default argument, and calling an empty std::function would throw.
        if (bindBehaviour)
            for (const std::string& behaviour : s.behaviours)
                bindBehaviour(*controller, index, behaviour);
    }
    controller->defaultState = StateIndex(*controller, desc.entryState);
    for (const AnimatorTransitionDesc& t : desc.transitions) {
        // An empty source name makes the transition start from any state.
        const int from = t.from.empty() ? Platform::AnimatorTransition::kAnyState
                                        : StateIndex(*controller, t.from);
        std::vector<Platform::TransitionCondition> conditions;
        for (const AnimatorConditionDesc& c : t.conditions)
            conditions.push_back({c.parameter, c.value});
        Platform::AnimatorTransition& added =
            controller->AddTransition(from, StateIndex(*controller, t.to), std::move(conditions));
        if (t.atClipEnd) {
            // Exit time 1.0 is the end of the clip.
            added.hasExitTime = true;
            added.exitTime = 1.0f;
        }
    }
    return controller;
}

}  // namespace Content
