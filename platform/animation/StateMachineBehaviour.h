#pragma once
// Code attached to a state of an animation controller: called on every frame the state runs and
// once when it is left.
namespace Platform {

class Animator;

struct AnimatorStateInfo {
    int stateIndex = 0;
    float time = 0.0f;            // seconds in the state
    float normalizedTime = 0.0f;  // time / clip length (grows past 1 for loops)
    float length = 0.0f;
};

class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/) {}
};

}  // namespace Platform
