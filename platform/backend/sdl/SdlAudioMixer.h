#pragma once
// The sound output through SDL_mixer: each voice is a mixer channel playing a clip converted once
// to the device's format. Without a sound device the mixer runs silent (it says so once in the
// log) and only keeps time, so voices still end when their clip would have.
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace Platform::Sdl {

class SdlAudioMixer final : public AudioMixer {
  public:
    static constexpr int kChannels = 32;

    SdlAudioMixer();
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;

    bool HasDevice() const { return device; }

  private:
    struct Converted;  // a clip in the device's sample format
    struct SilentVoice {
        std::chrono::steady_clock::time_point end;
        bool loop = false;
    };

    const Converted* Convert(const AudioClipPtr& clip);
    int ChannelOf(VoiceId voice) const;

    bool device = false;
    int deviceRate = 44100;
    int deviceChannels = 2;
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> converted;
    std::vector<int> generation;  // per channel; a voice id names one use of a channel
    std::unordered_map<VoiceId, SilentVoice> silent;
    int nextSilent = 1;
    bool paused = false;
    std::chrono::steady_clock::time_point pausedAt;
};

}  // namespace Platform::Sdl
