#pragma once
// An animation controller described in data: parameters (bools and triggers), states with a clip,
// transitions on parameter conditions (from a state or from any state, optionally after an exit
// time) and the behaviours attached to states. Shared between all animators that use it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace Platform {

class StateMachineBehaviour;

enum class ParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool defaultValue = false;
};

struct TransitionCondition {
    std::string parameter;
    bool value = true;  // the bool must equal this; a trigger must be set (value true)
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index or kAnyState
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // may be null (an empty state)
    bool loop = true;
    float speed = 1.0f;
    // Each animator gets its own behaviour objects, made from these on creation.
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;
};

class AnimatorController {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int AddParameter(std::string name, ParameterType type, bool defaultValue = false);
    int AddState(std::string name, AnimationClipPtr clip, bool loop = true);
    AnimatorTransition& AddTransition(int from, int to,
                                      std::vector<TransitionCondition> conditions = {});
    template <class B>
    void AddBehaviour(int state, std::function<void(B&)> configure = {}) {
        states.at(static_cast<std::size_t>(state)).behaviours.push_back([configure] {
            auto b = std::make_unique<B>();
            if (configure)
                configure(*b);
            return std::unique_ptr<StateMachineBehaviour>(std::move(b));
        });
    }
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Platform
