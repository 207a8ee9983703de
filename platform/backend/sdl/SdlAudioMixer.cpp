/*
 * Plays clips on mixer channels, or keeps a timetable of voices while there is no device to hear
 * them. The opening code leaves its result in the Opener, and the non-const calls first pass
 * through TakeOpenResult, which adopts that result once and moves waiting loops onto channels.
 * From then on Play converts a clip on first use, starts a channel and returns an id that
 * ChannelOf can decode and reject when stale. Stop, SetVolume and IsPlaying look among the silent
 * voices first, then follow movedToDevice to a channel.
 */
#include "platform/backend/sdl/SdlAudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log/Log.h"

namespace Platform::Sdl {
namespace {

// Channel 3 in its second use gives 2 * 64 + 3 + 1 = 132; taking off 1 again, 131 % 64 = 3 and 131
// / 64 = 2. The + 1 keeps 0 free to mean "no voice".
constexpr int kIdStride = 64;  // voice id = generation * stride + channel + 1
static_assert(SdlAudioMixer::kChannels < kIdStride);

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too: Mix_Volume
// takes a negative volume as a query and changes nothing.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// The chunk points into pcm and a playing channel points at the chunk, so neither may move or be
// freed during playback. The map holds this through a unique_ptr, which keeps the address fixed
// when the map rehashes.
struct SdlAudioMixer::Converted {
    std::weak_ptr<const AudioClip> source;  // tells a live clip from a new one at the same address
    std::vector<std::int16_t> pcm;
    Mix_Chunk chunk{};
};

struct SdlAudioMixer::Opener {
    std::thread thread;
    std::atomic<OpenState> state{OpenState::Opening};
    int rate = 44100, channels = 2;  // written before `state` leaves Opening
    std::string problem;
};

SdlAudioMixer::SdlAudioMixer(Opening opening)
    : opener(std::make_unique<Opener>()), generation(kChannels, 0) {
#ifdef __EMSCRIPTEN__
    opening = Opening::AtOnce;  // the page opens its sound at once and without threads
#endif
    if (opening == Opening::InBackground) {
        nextSilent = kOpeningSilentBase;
        opener->thread = std::thread([this] { OpenDevice(); });
        return;
    }
    OpenDevice();
    TakeOpenResult();
}

// May run beside the main thread, so it touches only the Opener and leaves the mixer's own members
// alone. Each path stores `state` last: that atomic store is what makes rate, channels and problem
// readable by the main thread.
void SdlAudioMixer::OpenDevice() {
    Opener& o = *opener;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        o.problem = SDL_GetError();
        o.state = OpenState::Failed;
        return;
    }
    // No format changes allowed: SDL converts to the device, so every clip is converted once
    // to exactly this format.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        o.problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        o.state = OpenState::Failed;
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&o.rate, &format, &o.channels);
    Mix_AllocateChannels(kChannels);
    o.state = OpenState::Open;
}

void SdlAudioMixer::TakeOpenResult() {
    if (!opener || opener->state == OpenState::Opening)
        return;
    // Emptying `opener` makes later calls return at the check above and tells Play that no device
    // is still to come.
    const std::unique_ptr<Opener> done = std::move(opener);
    if (done->thread.joinable())
        done->thread.join();
    if (done->state == OpenState::Failed) {
        Log::Warning("audio: no sound device (" + done->problem + "), running silent");
        return;
    }
    deviceRate = done->rate;
    deviceChannels = done->channels;
    device = true;
    // The loops started while the device was opening (the music) go on, now heard.
    for (auto it = silent.begin(); it != silent.end();) {
        // One-shots stay silent and run out on the clock. A loop that finds no free channel also
        // stays in `silent`, under its old id.
        const VoiceId moved =
            it->second.loop ? PlayOnDevice(it->second.clip, it->second.volume, true) : 0;
        if (moved != 0) {
            if (paused)
                Mix_Pause((moved - 1) % kIdStride);
            // The caller still holds the silent id, so it is mapped to the device voice for
            // Resolve.
            movedToDevice[it->first] = moved;
            it = silent.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlAudioMixer::HasDevice() {
    TakeOpenResult();
    return device;
}

bool SdlAudioMixer::WaitUntilOpened() {
    if (opener && opener->thread.joinable())
        opener->thread.join();
    TakeOpenResult();
    return device;
}

VoiceId SdlAudioMixer::Resolve(VoiceId voice) const {
    const auto it = movedToDevice.find(voice);
    return it != movedToDevice.end() ? it->second : voice;
}

SdlAudioMixer::~SdlAudioMixer() {
    // The opening thread uses this object, and destroying a joinable std::thread would terminate
    // the program, so it is joined first. Channels are then halted before the members holding
    // their samples go.
    WaitUntilOpened();
    if (!device)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudioMixer::Converted* SdlAudioMixer::Convert(const AudioClipPtr& clip) {
    std::unique_ptr<Converted>& slot = converted[clip.get()];
    // An expired source locks to null and so fails to match, which forces a new conversion even
    // though the address is known.
    if (slot && slot->source.lock() == clip)
        return slot.get();
    if (slot) {
        // Same address, different clip: nothing may still read the old samples.
        for (int c = 0; c < kChannels; ++c)
            if (Mix_GetChunk(c) == &slot->chunk)
                Mix_HaltChannel(c);
    }
    slot = std::make_unique<Converted>();
    slot->source = clip;
    const int inChannels = std::max(clip->channels, 1);
    const std::size_t inFrames = clip->FrameCount();
    // Source frames per device frame: 22050 Hz on a 44100 Hz device gives 0.5, so 1000 frames
    // become 2000. Output frame 3 then reads at 1.5, halfway between source frames 1 and 2.
    const double step = static_cast<double>(clip->sampleRate) / deviceRate;
    const auto outFrames = static_cast<std::size_t>(std::floor(inFrames / step));
    slot->pcm.resize(outFrames * static_cast<std::size_t>(deviceChannels));
    for (std::size_t f = 0; f < outFrames; ++f) {
        // Linear interpolation between the two nearest source frames.
        const double at = f * step;
        // Both indices stop at the last frame, so the tail repeats it instead of reading past the
        // end. The callers have already turned away empty clips, for which inFrames - 1 would wrap
        // around.
        const auto i0 = std::min(static_cast<std::size_t>(at), inFrames - 1);
        const std::size_t i1 = std::min(i0 + 1, inFrames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < deviceChannels; ++c) {
            // A mono clip feeds its one channel to every device channel; source channels beyond
            // the device's count are left out.
            const int source = std::min(c, inChannels - 1);
            const float a = clip->samples[i0 * inChannels + source];
            const float b = clip->samples[i1 * inChannels + source];
            const float v = std::clamp(a + (b - a) * t, -1.0f, 1.0f);
            slot->pcm[f * deviceChannels + c] =
                static_cast<std::int16_t>(std::lround(v * 32767.0f));
        }
    }
    // Zero tells SDL_mixer that it does not own the buffer; pcm does.
    slot->chunk.allocated = 0;
    slot->chunk.abuf = reinterpret_cast<Uint8*>(slot->pcm.data());
    slot->chunk.alen = static_cast<Uint32>(slot->pcm.size() * sizeof(std::int16_t));
    slot->chunk.volume = MIX_MAX_VOLUME;
    return slot.get();
}

VoiceId SdlAudioMixer::Play(const AudioClipPtr& clip, float volume, bool loop) {
    TakeOpenResult();
    if (!clip || clip->FrameCount() == 0)
        return 0;
    if (!device) {
        // Finished silent voices are not removed when they end, so they are swept here once more
        // than 256 have gathered. Loops and voices still running survive the sweep.
        if (silent.size() > 256)
            std::erase_if(silent, [this](const auto& entry) { return !IsPlaying(entry.first); });
        const VoiceId id = nextSilent++;
        const auto length = std::chrono::duration<double>(clip->length());
        SilentVoice voice;
        voice.end = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(length);
        voice.loop = loop;
        if (opener) {  // kept to be heard once the device is open
            voice.clip = clip;
            voice.volume = volume;
        }
        silent[id] = std::move(voice);
        return id;
    }
    return PlayOnDevice(clip, volume, loop);
}

VoiceId SdlAudioMixer::PlayOnDevice(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || clip->FrameCount() == 0)
        return 0;
    const Converted* sound = Convert(clip);
    if (sound->pcm.empty())
        return 0;
    const int channel = Mix_PlayChannel(-1, const_cast<Mix_Chunk*>(&sound->chunk), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
        return 0;  // every channel busy: the sound is dropped
    // A channel keeps its volume from the previous sound, so it is set on every play. Raising the
    // generation then makes ids from the channel's earlier uses stale.
    Mix_Volume(channel, MixVolume(volume));
    ++generation[channel];
    return generation[channel] * kIdStride + channel + 1;
}

int SdlAudioMixer::ChannelOf(VoiceId voice) const {
    if (voice <= 0)
        return -1;
    const int channel = (voice - 1) % kIdStride;
    // A reused channel has a newer generation, so an old id cannot stop or change the sound that
    // took its place.
    if (channel >= kChannels || generation[channel] != (voice - 1) / kIdStride)
        return -1;
    return channel;
}

void SdlAudioMixer::Stop(VoiceId voice) {
    TakeOpenResult();
    // Erasing a silent loop also keeps it from starting on the device later.
    if (silent.erase(voice) != 0 || !device)
        return;
    const int channel = ChannelOf(Resolve(voice));
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlAudioMixer::SetVolume(VoiceId voice, float volume) {
    TakeOpenResult();
    if (const auto it = silent.find(voice); it != silent.end()) {
        // Stored so that a loop moved to the device later starts at the latest volume.
        it->second.volume = volume;
        return;
    }
    if (!device)
        return;
    const int channel = ChannelOf(Resolve(voice));
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioMixer::IsPlaying(VoiceId voice) const {
    if (const auto it = silent.find(voice); it != silent.end()) {
        // While paused, time is read as the moment of the pause, so no silent voice ends
        // meanwhile.
        const auto now = paused ? pausedAt : std::chrono::steady_clock::now();
        return it->second.loop || now < it->second.end;
    }
    if (!device)
        return false;
    const int channel = ChannelOf(Resolve(voice));
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioMixer::SetPaused(bool pause) {
    TakeOpenResult();
    // A repeated pause must not overwrite pausedAt, or the time already spent paused would be lost
    // on resuming.
    if (pause == paused)
        return;
    paused = pause;
    if (device) {
        if (pause)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }
    // Silent voices stand still while paused, as real ones do.
    const auto now = std::chrono::steady_clock::now();
    if (pause) {
        pausedAt = now;
        return;
    }
    // A 2 s voice paused at 0.5 s for 10 s has its end moved from 2 s to 12 s, leaving the same
    // 1.5 s to run.
    for (auto& [id, voice] : silent)
        voice.end += now - pausedAt;
}

}  // namespace Platform::Sdl
