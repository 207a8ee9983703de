#pragma once
// The sound output a backend provides. Audio sources talk to it through voices: a voice plays one
// clip once or in a loop at a volume. The headless backend keeps time only; the window backend
// mixes into the sound device.
#include "platform/audio/AudioClip.h"

namespace Platform {

using VoiceId = int;  // 0 = no voice

class AudioMixer {
  public:
    virtual ~AudioMixer() = default;
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Pauses or resumes all output (the window was hidden, the app went to the background).
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Platform
