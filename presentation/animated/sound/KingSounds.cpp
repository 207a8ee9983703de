/*
 * Binds the king's animation events to sounds and to the blow of the fight. Footsteps are
 * one-shots laid over aso, while death and attack start their source's own clip from the
 * beginning.
 */
#include "presentation/animated/sound/KingSounds.h"

#include "platform/core/GameObject.h"
#include "presentation/animated/MoveINPawn.h"
#include "presentation/animated/sound/CharacterVoice.h"

KingSounds::KingSounds() {
    BindAnimationEvent("death", &KingSounds::death);
    BindAnimationEvent("firststep", &KingSounds::firststep);
    BindAnimationEvent("secondstep", &KingSounds::secondstep);
    BindAnimationEvent("attack", &KingSounds::attack);
    BindAnimationEvent("attackstart", &KingSounds::attackstart);
}

void KingSounds::death() {
    CharacterVoice::Restart(aso);
}

void KingSounds::firststep() {
    CharacterVoice::PlayOver(aso, firststepc);
}

void KingSounds::secondstep() {
    CharacterVoice::PlayOver(aso, secondstepc);
}

void KingSounds::attack() {
    CharacterVoice::Restart(attackk);
}

void KingSounds::attackstart() {
    // Looked up at each blow; without a MoveINPawn the event does nothing.
    if (MoveINPawn* fight = GetComponent<MoveINPawn>())
        fight->attacon();
}
