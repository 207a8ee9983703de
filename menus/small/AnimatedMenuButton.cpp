#include "menus/small/AnimatedMenuButton.h"

namespace Menus {

void AnimatedMenuButton::clickison() {
    if (Platform::Animator* animator = amim.Get())
        animator->SetBool("on", !a);
    a = !a;
}

}  // namespace Menus
