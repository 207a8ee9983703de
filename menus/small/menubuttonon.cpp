/*
 * Flips a even when there is no animator to tell.
 */
#include "menus/small/menubuttonon.h"

void menubuttonon::clickison() {
    if (Platform::Animator* animator = amim.Get())
        animator->SetBool("on", !a);
    a = !a;
}
