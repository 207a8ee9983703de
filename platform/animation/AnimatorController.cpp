/*
 * Builds a controller as lists of parameters, states and transitions, and finds parameters and
 * states by name. Adding a parameter or state returns its index, and transitions and behaviours
 * refer to states by that index, so a state must exist before a transition leads to it.
 */
#include "platform/animation/AnimatorController.h"

#include <stdexcept>

namespace Platform {

int AnimatorController::AddParameter(std::string name, ParameterType type, bool defaultValue) {
    parameters.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddState(std::string name, AnimationClipPtr clip, bool loop) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.loop = loop;
    states.push_back(std::move(s));
    return static_cast<int>(states.size()) - 1;
}

// The returned reference lets the caller set the exit time and other options. It holds only until
// the next transition is added, because the vector may then move its elements.
AnimatorTransition& AnimatorController::AddTransition(int from, int to,
                                                      std::vector<TransitionCondition> conditions) {
    if (to < 0 || to >= static_cast<int>(states.size()))
        throw std::out_of_range("transition to an unknown state");
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    transitions.push_back(std::move(t));
    return transitions.back();
}

// With duplicate names the first state wins; -1 means none matched.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace Platform
