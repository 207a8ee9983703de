#pragma once
// Turns a controller description into the platform's animator controller for one character.
// State behaviours are classes of the presentation layer; the caller supplies a binder that
// attaches the behaviour a name stands for (and may ignore names it does not know).
#include <functional>
#include <map>
#include <string>

#include "content/characters/AnimatorControllers.h"
#include "platform/animation/AnimatorController.h"

namespace Content {

using BehaviourBinder = std::function<void(Platform::AnimatorController& controller, int state,
                                           const std::string& behaviour)>;

// Throws std::out_of_range when a state names a clip missing from `clips`, or a transition a
// state the description lacks.
Platform::AnimatorControllerPtr BuildAnimatorController(
    const AnimatorControllerDesc& desc,
    const std::map<std::string, Platform::AnimationClipPtr>& clips,
    const BehaviourBinder& bindBehaviour = {});

}  // namespace Content
