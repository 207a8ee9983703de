#pragma once
// A sound emitter on an object: its own clip played (restarted) by Play, one-shot clips laid over
// it by PlayOneShot, a volume that applies to everything it plays, and a loop flag for its clip.
// Sounds go through the runtime's mixer; isPlaying follows game time in the headless mixer.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace Platform {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other)
        : Component(other),
          clip(other.clip),
          loop(other.loop),
          playOnAwake(other.playOnAwake),
          volume(other.volume) {}

    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;

    float Volume() const { return volume; }
    void SetVolume(float value);
    void Play();  // from the start, cutting its clip
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);  // over whatever plays
    void Stop();  // its own clip and the one-shots
    bool IsPlaying() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ForgetFinished();

    float volume = 1.0f;
    VoiceId voice = 0;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots;
};

}  // namespace Platform
