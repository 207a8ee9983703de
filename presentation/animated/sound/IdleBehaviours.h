#pragma once
// Animation-state behaviours that keep a standing character alive and vary its attacks: on the
// standing states they pick, every few seconds, an idle fidget (a trigger) or one of two standing
// loops (a pair of booleans); on the attack states they pick the next attack when one ends.
#include <string>
#include <vector>

#include "platform/animation/StateMachineBehaviour.h"

namespace Assets::Project::Kestrix {

// The timer the idle behaviours share: the state's first frame chooses, and then every
// `mintime`..`maxtime` seconds (drawn anew after each choice) of the state's time.
class TimedIdleChoice : public Platform::StateMachineBehaviour {
  public:
    float mintime = 10.0f;
    float maxtime = 11.0f;

  protected:
    // True on a frame that chooses; on the others it counts the frame's time down.
    bool ChoiceDue();
    // After a choice: the wait until the next one.
    void DrawNextWait();
    float SecondsLeft() const { return time; }

  private:
    float time = 0.0f;  // seconds left until the next choice
};

// Fires one of `idletrigger` at random.
class IdleFidget : public TimedIdleChoice {
  public:
    std::vector<std::string> idletrigger{"idle_go1", "idle_go2", "idle_go3", "idle_go4"};

    void OnStateUpdate(Platform::Animator& animator,
                       const Platform::AnimatorStateInfo& info) override;
};

// Switches to "idle1" or "idle2" at random.
class StandingLoopChoice : public TimedIdleChoice {
  public:
    void OnStateUpdate(Platform::Animator& animator,
                       const Platform::AnimatorStateInfo& info) override;
};

// The rook's choice between its two standing loops, "idlerook1" and "idlerook2"; it logs the
// number drawn, and the seconds left on every frame.
class RookStandingLoopChoice : public TimedIdleChoice {
  public:
    void OnStateUpdate(Platform::Animator& animator,
                       const Platform::AnimatorStateInfo& info) override;
};

// When an attack ends, picks which of "attack1".."attack3" the next one plays.
class AttackVariantChoice : public Platform::StateMachineBehaviour {
  public:
    void OnStateExit(Platform::Animator& animator,
                     const Platform::AnimatorStateInfo& info) override;
};

// Settings holders that controllers may carry; they act on nothing.
class FidgetSettings : public Platform::StateMachineBehaviour {
  public:
    float mintime = 3.0f;
    float maxtime = 6.0f;
    std::vector<std::string> idletrigger{"idle_go1", "idle_go2", "idle_go3", "idle_go4"};

  private:
    [[maybe_unused]] float time = 0.0f;
};

class InertBehaviour : public Platform::StateMachineBehaviour {};

}  // namespace Assets::Project::Kestrix
