/*
 * Plays one main clip and any number of overlapping one-shots through the runtime's mixer, keeping
 * the voice ids needed to stop them or change their volume. The mixer is looked up on every call;
 * without a runtime nothing plays, though SetVolume still stores its value.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {
AudioMixer* MixerOrNull() {
    Runtime* r = Runtime::CurrentOrNull();
    return r ? &r->Mixer() : nullptr;
}
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AudioMixer* mixer = MixerOrNull();
    if (mixer == nullptr)
        return;
    if (voice != 0)
        mixer->SetVolume(voice, volume);
    // A one-shot keeps its own scale, so a volume of 0.5 and a scale of 0.8 sound at 0.4.
    for (const OneShot& s : oneShots)
        mixer->SetVolume(s.voice, volume * s.scale);
}

void AudioSource::Play() {
    AudioMixer* mixer = MixerOrNull();
    if (mixer == nullptr)
        return;
    if (voice != 0)
        mixer->Stop(voice);
    // Without a clip the voice becomes 0, so the id of the voice just stopped is not used again.
    voice = clip ? mixer->Play(clip, volume, loop) : 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    AudioMixer* mixer = MixerOrNull();
    if (mixer == nullptr || !oneShot)
        return;
    // Dropping ended one-shots here keeps the list from growing with each sound.
    ForgetFinished();
    oneShots.push_back({mixer->Play(oneShot, volume * volumeScale, false), volumeScale});
}

void AudioSource::Stop() {
    AudioMixer* mixer = MixerOrNull();
    if (mixer == nullptr)
        return;
    if (voice != 0)
        mixer->Stop(voice);
    voice = 0;
    for (const OneShot& s : oneShots)
        mixer->Stop(s.voice);
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    AudioMixer* mixer = MixerOrNull();
    if (mixer == nullptr)
        return false;
    if (voice != 0 && mixer->IsPlaying(voice))
        return true;
    return std::any_of(oneShots.begin(), oneShots.end(),
                       [&](const OneShot& s) { return mixer->IsPlaying(s.voice); });
}

// The caller must already have checked that there is a mixer.
void AudioSource::ForgetFinished() {
    AudioMixer* mixer = MixerOrNull();
    std::erase_if(oneShots, [&](const OneShot& s) { return !mixer->IsPlaying(s.voice); });
}

}  // namespace Platform
