/*
 * Simulates playback by comparing the clock's game time with each voice's start and length. Stop
 * only marks a voice; the next Play with a clip removes finished voices from the list, while the
 * history keeps a record of each clip started.
 */
#include "platform/audio/HeadlessAudioMixer.h"

#include <algorithm>

namespace Platform {

VoiceId HeadlessAudioMixer::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip)
        return 0;
    // Finished voices are forgotten so the list stays as long as what actually sounds.
    std::erase_if(voices, [&](const Voice& v) { return !IsPlaying(v.id); });
    // Ids count up from 1, which leaves 0 free to mean no voice.
    const VoiceId id = nextId++;
    voices.push_back({id, clock.GameTime(), clip->length(), volume, loop, false});
    history.push_back({clip->name, volume, loop, clock.GameTime()});
    return id;
}

const HeadlessAudioMixer::Voice* HeadlessAudioMixer::FindVoice(VoiceId id) const {
    const auto it =
        std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; });
    return it == voices.end() ? nullptr : &*it;
}

void HeadlessAudioMixer::Stop(VoiceId id) {
    for (Voice& v : voices)
        if (v.id == id)
            v.stopped = true;
}

void HeadlessAudioMixer::SetVolume(VoiceId id, float volume) {
    for (Voice& v : voices)
        if (v.id == id)
            v.volume = volume;
}

bool HeadlessAudioMixer::IsPlaying(VoiceId id) const {
    const Voice* v = FindVoice(id);
    if (v == nullptr || v->stopped)
        return false;
    // The end is exclusive: a 2 second clip started at 10 plays at 11.9 but not at 12.
    return v->loop || clock.GameTime() < v->startTime + v->length;
}

// A finished voice still reports its volume until Play removes it; an unknown id gives 0.
float HeadlessAudioMixer::VoiceVolume(VoiceId id) const {
    const Voice* v = FindVoice(id);
    return v ? v->volume : 0.0f;
}

std::size_t HeadlessAudioMixer::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(voices.begin(), voices.end(),
                                                  [&](const Voice& v) { return IsPlaying(v.id); }));
}

}  // namespace Platform
