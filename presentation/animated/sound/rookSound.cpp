/*
 * Plays the rook's sounds on its animation events, with death bound as "rookdead". No attackstart
 * is bound here, so this class plays the attack sound but passes no blow on.
 */
#include "presentation/animated/sound/rookSound.h"

#include "presentation/animated/sound/CharacterVoice.h"

rookSound::rookSound() {
    BindAnimationEvent("rookdead", &rookSound::rookdead);
    BindAnimationEvent("firststep", &rookSound::firststep);
    BindAnimationEvent("secondstep", &rookSound::secondstep);
    BindAnimationEvent("attack", &rookSound::attack);
}

void rookSound::rookdead() {
    CharacterVoice::Restart(auso);
}

void rookSound::firststep() {
    CharacterVoice::PlayOver(auso, firstclip);
}

void rookSound::secondstep() {
    CharacterVoice::PlayOver(auso, secondclip);
}

void rookSound::attack() {
    CharacterVoice::Restart(aattack);
}
