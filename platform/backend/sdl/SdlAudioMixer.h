#pragma once
// The sound output through SDL_mixer: each voice is a mixer channel playing a clip converted once
// to the device's format. Without a sound device the mixer runs silent (it says so once in the
// log) and only keeps time, so voices still end when their clip would have.
//
// Opening the device can take a tenth of a second (a driver probing for hardware that is not
// there), so the game opens it on a thread of its own: until it is open the mixer runs silent,
// and the looping voices started meanwhile (the music) move to the device once it is.
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace Platform::Sdl {

class SdlAudioMixer final : public AudioMixer {
  public:
    static constexpr int kChannels = 32;

    enum class Opening { AtOnce, InBackground };
    explicit SdlAudioMixer(Opening opening = Opening::AtOnce);
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;

    // Whether the device is open (false while it is still being opened).
    bool HasDevice();
    // Waits until the opening has ended either way; true when the device is open.
    bool WaitUntilOpened();

  private:
    struct Converted;  // a clip in the device's sample format
    struct SilentVoice {
        std::chrono::steady_clock::time_point end;
        bool loop = false;
        AudioClipPtr clip;  // to move a loop to the device once it is open
        float volume = 1.0f;
    };
    enum class OpenState { Opening, Open, Failed };
    struct Opener;  // the opening thread and what it found

    // Main thread: takes the opener's result once it is there.
    void TakeOpenResult();
    void OpenDevice();  // on whichever thread opens
    VoiceId PlayOnDevice(const AudioClipPtr& clip, float volume, bool loop);
    const Converted* Convert(const AudioClipPtr& clip);
    int ChannelOf(VoiceId voice) const;
    VoiceId Resolve(VoiceId voice) const;  // a silent loop moved to the device: its device voice

    std::unique_ptr<Opener> opener;
    bool device = false;
    int deviceRate = 44100;
    int deviceChannels = 2;
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> converted;
    std::vector<int> generation;  // per channel; a voice id names one use of a channel
    std::unordered_map<VoiceId, SilentVoice> silent;
    std::unordered_map<VoiceId, VoiceId> movedToDevice;
    // Silent voices made while the device may still open have ids far above any device voice's,
    // so the two never share one.
    static constexpr int kOpeningSilentBase = 1 << 30;
    int nextSilent = 1;
    bool paused = false;
    std::chrono::steady_clock::time_point pausedAt;
};

}  // namespace Platform::Sdl
