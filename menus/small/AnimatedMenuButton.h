#pragma once
// A menu button that opens and closes with an animation: each click flips the animator's "on".
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Menus {

class AnimatedMenuButton : public Platform::Component {
  public:
    Platform::Ref<Platform::Animator> animator;
    bool isOn = false;

    void Toggle();
};

}  // namespace Menus
