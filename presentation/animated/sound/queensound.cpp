/*
 * Routes the queen's animation events to her sounds and her fight component. Her death event is
 * bound as "queendeath", so a clip that raises "death" does not reach this class. Steps are laid
 * over aso as one-shots; death and attack restart a source.
 */
#include "presentation/animated/sound/queensound.h"

#include "platform/core/GameObject.h"
#include "presentation/animated/MoveINPawn.h"
#include "presentation/animated/sound/CharacterVoice.h"

queensound::queensound() {
    BindAnimationEvent("queendeath", &queensound::queendeath);
    BindAnimationEvent("firststep", &queensound::firststep);
    BindAnimationEvent("secondstep", &queensound::secondstep);
    BindAnimationEvent("attack", &queensound::attack);
    BindAnimationEvent("attackstart", &queensound::attackstart);
}

void queensound::queendeath() {
    CharacterVoice::Restart(aso);
}

void queensound::firststep() {
    CharacterVoice::PlayOver(aso, firstclip);
}

void queensound::secondstep() {
    CharacterVoice::PlayOver(aso, secondclip);
}

void queensound::attack() {
    CharacterVoice::Restart(aattack);
}

void queensound::attackstart() {
    if (MoveINPawn* fight = GetComponent<MoveINPawn>())
        fight->attacon();
}
