/*
 * Answers the knight's animation events by name: steps sound as one-shots over aso, and death
 * restarts the clip of that same source. The attack sound has its own source, and attackstart
 * makes no sound but calls the fight component.
 */
#include "presentation/animated/sound/KinightSound.h"

#include "platform/core/GameObject.h"
#include "presentation/animated/MoveINPawn.h"
#include "presentation/animated/sound/CharacterVoice.h"

KinightSound::KinightSound() {
    BindAnimationEvent("death", &KinightSound::death);
    BindAnimationEvent("firststep", &KinightSound::firststep);
    BindAnimationEvent("secondstep", &KinightSound::secondstep);
    BindAnimationEvent("attack", &KinightSound::attack);
    BindAnimationEvent("attackstart", &KinightSound::attackstart);
}

void KinightSound::death() {
    CharacterVoice::Restart(aso);
}

void KinightSound::firststep() {
    CharacterVoice::PlayOver(aso, firststepc);
}

void KinightSound::secondstep() {
    CharacterVoice::PlayOver(aso, secondstepc);
}

void KinightSound::attack() {
    CharacterVoice::Restart(attackk);
}

void KinightSound::attackstart() {
    // A knight without a MoveINPawn ignores the event.
    if (MoveINPawn* fight = GetComponent<MoveINPawn>())
        fight->attacon();
}
