#pragma once
// Plays an animation controller on its object: keeps the parameters, runs the current state's
// clip, takes transitions, calls the state behaviours and the clip events (named operations bound
// by components on the same object), and samples the clip into a pose for skinned renderers.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Component.h"

namespace Platform {

class Animator : public Component {
  public:
    Animator() = default;
    Animator(const Animator& other);  // fresh state and behaviours for the copy

    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& Controller() const { return controller; }
    void SetSkeleton(SkeletonPtr rig);
    const SkeletonPtr& GetSkeleton() const { return skeleton; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // Names the controller does not have are ignored, as with a controller lacking that parameter.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    int CurrentState() const { return state; }
    const std::string& CurrentStateName() const;
    AnimatorStateInfo CurrentStateInfo() const;
    const Pose& CurrentPose() const { return pose; }
    bool HasPose() const { return skeleton != nullptr; }

    // Advances by dt seconds of game time (called by the animation system once per frame).
    void Advance(float dt);

  protected:
    void Awake() override;
    void Attach(Runtime& runtime) override;
    void Detach(Runtime& runtime) override;

  private:
    void Enter(int index);
    void FireEvents(const AnimationClip& clip, float from, float to);
    bool ConditionsHold(const AnimatorTransition& t) const;
    int ParameterIndex(const std::string& name) const;
    void MakeBehaviours();

    AnimatorControllerPtr controller;
    SkeletonPtr skeleton;
    float speed = 1.0f;
    int state = -1;
    float stateTime = 0.0f;
    std::vector<char> values;  // one per parameter
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    Pose pose;
};

}  // namespace Platform
