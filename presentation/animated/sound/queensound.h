#pragma once
// The queen's voice: footfalls, the attack sound and the death cry, called from marked points of
// its animation clips. The blow of an attack goes on to the fight through attackstart.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class queensound : public Platform::Component {
  public:
    Platform::Ref<Platform::AudioSource> aso;  // voice and footsteps; its clip is the death cry
    Platform::AudioClipPtr firstclip, secondclip;
    Platform::Ref<Platform::AudioSource> aattack;  // its clip is the attack sound

    queensound();

    void queendeath();
    void firststep();
    void secondstep();
    void attack();
    // Delivers the blow: the fight component on the same object removes the victim.
    void attackstart();
};
