#pragma once
// What the characters' sound components share: starting a source's own clip from its beginning,
// and laying a clip once over whatever a source plays. A source or clip that is missing (a
// character without a voice) is silently skipped.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace CharacterVoice {

inline void Restart(const Platform::Ref<Platform::AudioSource>& source) {
    if (Platform::AudioSource* s = source.Get(); s != nullptr && s->clip)
        s->Play();
}

inline void PlayOver(const Platform::Ref<Platform::AudioSource>& source,
                     const Platform::AudioClipPtr& clip) {
    if (Platform::AudioSource* s = source.Get(); s != nullptr && clip)
        s->PlayOneShot(clip);
}

}  // namespace CharacterVoice
