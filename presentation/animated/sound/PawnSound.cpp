/*
 * Connects the pawn's animation events to its two audio sources and to its fight component. Steps
 * and death share auso, the steps as one-shots, whereas the attack restarts aattack.
 */
#include "presentation/animated/sound/PawnSound.h"

#include "platform/core/GameObject.h"
#include "presentation/animated/MoveINPawn.h"
#include "presentation/animated/sound/CharacterVoice.h"

PawnSound::PawnSound() {
    BindAnimationEvent("death", &PawnSound::death);
    BindAnimationEvent("firststep", &PawnSound::firststep);
    BindAnimationEvent("secondstep", &PawnSound::secondstep);
    BindAnimationEvent("attack", &PawnSound::attack);
    BindAnimationEvent("attackstart", &PawnSound::attackstart);
}

void PawnSound::death() {
    CharacterVoice::Restart(auso);
}

void PawnSound::firststep() {
    CharacterVoice::PlayOver(auso, firstc);
}

void PawnSound::secondstep() {
    CharacterVoice::PlayOver(auso, secondc);
}

void PawnSound::attack() {
    CharacterVoice::Restart(aattack);
}

void PawnSound::attackstart() {
    // The component is fetched when the blow falls, and its absence is tolerated.
    if (MoveINPawn* fight = GetComponent<MoveINPawn>())
        fight->attacon();
}
