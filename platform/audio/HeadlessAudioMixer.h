#pragma once
// The mixer of the headless backend: plays nothing, keeps time. A voice plays from the game time it
// started for its clip's length (or forever when looping). Tests read what was played.
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Time.h"

namespace Platform {

class HeadlessAudioMixer : public AudioMixer {
  public:
    struct Played {
        std::string clipName;
        float volume;
        bool loop;
        double startTime;
    };

    explicit HeadlessAudioMixer(const Clock& clock) : clock(clock) {}

    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool value) override { paused = value; }

    const std::vector<Played>& History() const { return history; }
    float VoiceVolume(VoiceId voice) const;
    std::size_t PlayingCount() const;

  private:
    struct Voice {
        VoiceId id;
        double startTime;
        double length;
        float volume;
        bool loop;
        bool stopped;
    };
    const Voice* FindVoice(VoiceId id) const;

    const Clock& clock;
    std::vector<Voice> voices;
    std::vector<Played> history;
    VoiceId nextId = 1;
    bool paused = false;
};

}  // namespace Platform
