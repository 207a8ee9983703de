#pragma once
// The characters' animator controllers as plain data: parameters, states with their clips and
// state behaviours, and transitions. The scene code turns a description into the platform's
// animator; keeping it as data lets tests check it without a scene.
#include <string>
#include <vector>

#include "content/PieceKinds.h"

namespace Content {

struct AnimatorParameterDesc {
    std::string name;
    bool trigger = false;  // false: a boolean parameter
};

struct AnimatorConditionDesc {
    std::string parameter;
    bool value = true;  // for a trigger: fired
};

struct AnimatorStateDesc {
    std::string name;
    std::string clip;
    // Names of the state behaviours attached to the state ("idle", "randomattack", ...).
    std::vector<std::string> behaviours;
};

struct AnimatorTransitionDesc {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorConditionDesc> conditions;  // all must hold
    bool atClipEnd = false;  // also wait until the source state's clip has played once
};

struct AnimatorControllerDesc {
    std::string name;
    std::vector<AnimatorParameterDesc> parameters;
    std::vector<AnimatorStateDesc> states;
    std::string entryState;
    // Checked in order each frame; the first one that applies fires.
    std::vector<AnimatorTransitionDesc> transitions;

    const AnimatorStateDesc* FindState(const std::string& stateName) const;
    bool HasParameter(const std::string& parameterName) const;
};

AnimatorControllerDesc BuildCharacterController(PieceKind kind);

}  // namespace Content
