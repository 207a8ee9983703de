#include <vector>

#include "content/Assets.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "menus/Music.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioMixer.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Background.h"

namespace Content {

namespace {

// Renders the music tracks on a worker, one after another, starting with the one the music
// object chose to play first, and hands each to its audio source. The scene's first frame never
// waits for a minute and a half of audio to be synthesized.
class MusicTrackLoader : public Platform::Component {
  public:
    void Start() override { StartTask(LoadTracks()); }

  private:
    Platform::Task<void> LoadTracks() {
        std::vector<int> order;
        const Menus::BackgroundMusic* music = GetComponent<Menus::BackgroundMusic>();
        const int first = music != nullptr ? music->currentTrack : 0;
        for (int k = 0; k < kMusicTrackCount; ++k)
            order.push_back((first + k) % kMusicTrackCount);
        for (const int track : order) {
            Platform::AudioClipPtr clip = co_await Platform::RunInBackground(
                [track] { return Assets::Shared().MusicTrack(track); });
            Menus::BackgroundMusic* owner = GetComponent<Menus::BackgroundMusic>();
            if (owner == nullptr || track >= static_cast<int>(owner->tracks.size()))
                co_return;
            if (Platform::AudioSource* source =
                    owner->tracks[static_cast<std::size_t>(track)].Get())
                source->clip = std::move(clip);
        }
    }
};

}  // namespace

void AddBackgroundMusic() {
    Platform::GameObject& object = Platform::GameObject::Create(Menus::kMusicObjectName);
    object.SetTag(Menus::kMusicTag);  // before the music component looks for copies of itself
    std::vector<Platform::Ref<Platform::AudioSource>> sources;
    for (int track = 0; track < kMusicTrackCount; ++track) {
        auto& source = object.AddComponent<Platform::AudioSource>();
        source.SetVolume(Menus::kMusicOnVolume);
        sources.emplace_back(source);
    }
    auto& music = object.AddComponent<Menus::BackgroundMusic>();
    music.tracks = std::move(sources);
    // The headless backend plays no sound: nothing to render the tracks for there.
    if (dynamic_cast<Platform::HeadlessAudioMixer*>(&Platform::Runtime::Current().Mixer()) ==
        nullptr)
        object.AddComponent<MusicTrackLoader>();
}

}  // namespace Content
