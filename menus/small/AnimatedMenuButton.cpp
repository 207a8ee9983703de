#include "menus/small/AnimatedMenuButton.h"

void AnimatedMenuButton::clickison() {
    if (Platform::Animator* animator = amim.Get())
        animator->SetBool("on", !a);
    a = !a;
}
