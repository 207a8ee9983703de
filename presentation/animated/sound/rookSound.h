#pragma once
// The rook's voice: footfalls, the attack sound and the death cry, called from marked points of
// its animation clips.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class rookSound : public Platform::Component {
  public:
    Platform::Ref<Platform::AudioSource> auso;  // voice and footsteps; its clip is the death cry
    Platform::AudioClipPtr firstclip, secondclip;
    Platform::Ref<Platform::AudioSource> aattack;  // its clip is the attack sound

    rookSound();

    void rookdead();
    void firststep();
    void secondstep();
    void attack();
};
