/*
 * Connects named animation events to sounds and to the fight. The constructor binds the handlers
 * by the names in its table, and from then on the animation clips drive everything. Death and
 * attack restart a source's own clip, while footsteps are one-shots laid over the voice source.
 */
#include "presentation/animated/sound/CharacterVoice.h"

#include "platform/core/GameObject.h"
#include "presentation/animated/CharacterMover.h"

namespace Assets::Project::Kestrix {

namespace {

void Restart(const Platform::Ref<Platform::AudioSource>& source) {
    // Here the clip is the source's own; PlayOver checks the clip it is given instead.
    if (Platform::AudioSource* s = source.Get(); s != nullptr && s->clip)
        s->Play();
}

void PlayOver(const Platform::Ref<Platform::AudioSource>& source,
              const Platform::AudioClipPtr& clip) {
    if (Platform::AudioSource* s = source.Get(); s != nullptr && clip)
        s->PlayOneShot(clip);
}

}  // namespace

CharacterVoice::CharacterVoice(const VoiceTable& voiceTable) : table(voiceTable) {
    BindAnimationEvent(table.deathEvent, &CharacterVoice::Death);
    BindAnimationEvent("firststep", &CharacterVoice::FirstStep);
    BindAnimationEvent("secondstep", &CharacterVoice::SecondStep);
    BindAnimationEvent("attack", &CharacterVoice::Attack);
    // Without this binding an "attackstart" event does not reach Strike through this component.
    if (table.deliversBlow)
        BindAnimationEvent("attackstart", &CharacterVoice::AttackStart);
}

void CharacterVoice::Death() {
    Restart(voice);
}

void CharacterVoice::FirstStep() {
    PlayOver(voice, firstStepClip);
}

void CharacterVoice::SecondStep() {
    PlayOver(voice, secondStepClip);
}

void CharacterVoice::Attack() {
    Restart(attackSource);
}

void CharacterVoice::AttackStart() {
    // An object without a mover has no fight, so the event does nothing.
    if (CharacterMover* fight = GetComponent<CharacterMover>())
        fight->Strike();
}

}  // namespace Assets::Project::Kestrix
