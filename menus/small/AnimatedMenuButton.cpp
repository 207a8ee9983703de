/*
 * Flips a flag on each call and passes the new value to the animator; without one, only the flag
 * changes.
 */
#include "menus/small/AnimatedMenuButton.h"

namespace Menus {

void AnimatedMenuButton::Toggle() {
    if (Platform::Animator* a = animator.Get())
        a->SetBool("on", !isOn);
    isOn = !isOn;
}

}  // namespace Menus
