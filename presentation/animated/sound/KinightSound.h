#pragma once
// The knight's voice: footfalls, the attack sound and the death cry, called from marked points of
// its animation clips. The blow of an attack goes on to the fight through attackstart.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class KinightSound : public Platform::Component {
  public:
    Platform::Ref<Platform::AudioSource> aso;  // voice and footsteps; its clip is the death cry
    Platform::AudioClipPtr firststepc, secondstepc;
    Platform::Ref<Platform::AudioSource> attackk;  // its clip is the attack sound

    KinightSound();

    void death();
    void firststep();
    void secondstep();
    void attack();
    // Delivers the blow: the fight component on the same object removes the victim.
    void attackstart();
};
