#pragma once
// The background music object and the music on/off button.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Controls.h"

namespace Menus {

inline constexpr const char* kMusicObjectName = "BGSound";
inline constexpr const char* kMusicTag = "music";
inline constexpr float kMusicOnVolume = 0.1f;

// On the object "BGSound" tagged "music": lives for the whole run (a copy a later scene brings
// removes itself) and plays random tracks one after another, each next one when the one playing
// ends. A track whose clip is not there yet (still being rendered) starts as soon as it is.
class BackgroundMusic : public Platform::Component {
  public:
    std::vector<Platform::Ref<Platform::AudioSource>> tracks;  // one per track
    std::int32_t currentTrack = 0;

    void star() {}

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void PlayTrack(int index);
    void NextTrack();
    bool waitingForClip = false;
    bool started = false;
};

// The music on/off picture button, and `WipeSettingsAndQuit`: wipe every stored setting, then quit.
class MusicButton : public Platform::Component {
  public:
    Platform::Ref<Platform::Image> button;  // the button's picture
    Platform::TexturePtr onPicture;         // music on
    Platform::TexturePtr offPicture;        // music off
    Platform::Ref<Platform::GameObject> musicObject;

    void Start() override;
    void ToggleMusic();
    void WipeSettingsAndQuit();

  private:
    static BackgroundMusic* FindMusic(Platform::Ref<Platform::GameObject>& into);
};

}  // namespace Menus
