/*
 * Keeps random background music going across scenes and lets a button mute it. Starting a track
 * either plays it or, when its clip is absent, leaves a waiting flag that the per-frame update
 * resolves later. The button finds the music object by name on each use and works through volume
 * alone, so muted tracks keep running and still follow one another. The first track's volume
 * stands for the on/off state of them all.
 */
#include "menus/Music.h"

#include <string>

#include "match/SavedGame.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"

namespace Menus {

// The count includes this object, so a lone one gives 1 and stays, while a second one sees 2.
void BackgroundMusic::Awake() {
    // The first music object lives for the whole run; a copy a later scene brings goes again.
    if (Platform::GameObject::FindGameObjectsWithTag(kMusicTag).size() > 1)
        Platform::Destroy(GetGameObject());
    Platform::DontDestroyOnLoad(GetGameObject());
}

void BackgroundMusic::Start() {
    started = true;
    PlayTrack(Platform::Random::Range(0, 5));
}

void BackgroundMusic::PlayTrack(int index) {
    // Stored before the clip check, so Update can retry this same track once its clip arrives.
    currentTrack = index;
    Platform::AudioSource* source =
        currentTrack >= 0 && currentTrack < static_cast<std::int32_t>(tracks.size())
            ? tracks[static_cast<std::size_t>(currentTrack)].Get()
            : nullptr;
    if (source == nullptr || !source->clip) {
        // Waiting makes sense only for a source that exists; a missing one or an index outside the
        // list leaves nothing to wait for.
        waitingForClip = source != nullptr;
        return;
    }
    waitingForClip = false;
    source->Play();
}

void BackgroundMusic::Update() {
    // Before Start has picked a track, the default index 0 would look like a track that has ended.
    if (!started || currentTrack < 0 || currentTrack >= static_cast<std::int32_t>(tracks.size()))
        return;
    Platform::AudioSource* source = tracks[static_cast<std::size_t>(currentTrack)].Get();
    if (source == nullptr)
        return;
    // Tested before IsPlaying: a source still without its clip would otherwise count as finished
    // and be skipped.
    if (waitingForClip) {
        if (source->clip)
            PlayTrack(currentTrack);
        return;
    }
    // The next track starts when this one has ended, whatever its length.
    if (!source->IsPlaying())
        NextTrack();
}

void BackgroundMusic::NextTrack() {
    Platform::Log::Write("kuku" + std::to_string(currentTrack));
    PlayTrack(Platform::Random::Range(0, 5));
}

BackgroundMusic* MusicButton::FindMusic(Platform::Ref<Platform::GameObject>& into) {
    into = Platform::GameObject::Find(kMusicObjectName);
    Platform::GameObject* object = into.Get();
    return object != nullptr ? object->GetComponent<BackgroundMusic>() : nullptr;
}

namespace {

Platform::AudioSource* FirstSource(BackgroundMusic* music) {
    if (music == nullptr || music->tracks.empty())
        return nullptr;
    return music->tracks.front().Get();
}

void ShowPicture(const Platform::Ref<Platform::Image>& picture,
                 const Platform::TexturePtr& sprite) {
    if (Platform::Image* image = picture.Get())
        image->sprite = sprite;
}

}  // namespace

void MusicButton::Start() {
    Platform::AudioSource* first = FirstSource(FindMusic(musicObject));
    // With no music object or no first source the button shows the off picture.
    ShowPicture(button, first != nullptr && first->Volume() > 0.0f ? onPicture : offPicture);
}

void MusicButton::ToggleMusic() {
    BackgroundMusic* music = FindMusic(musicObject);
    Platform::AudioSource* first = FirstSource(music);
    if (music == nullptr || first == nullptr)
        return;
    // Read before the loop changes it. Any volume above zero counts as on, so 0.1 goes to 0 and 0
    // goes to kMusicOnVolume.
    const bool wasOn = first->Volume() > 0.0f;
    ShowPicture(button, wasOn ? offPicture : onPicture);
    const float volume = wasOn ? 0.0f : kMusicOnVolume;
    // Every source gets the volume, not just the current one, so the next random track keeps the
    // chosen state.
    for (const auto& track : music->tracks)
        if (Platform::AudioSource* source = track.Get())
            source->SetVolume(volume);
}

void MusicButton::WipeSettingsAndQuit() {
    Platform::PlayerPrefs::DeleteAll();
    // A reset leaves nothing to resume: the saved game would bring the old players back.
    Assets::Project::Kestrix::SavedGameFile::Remove();
    Platform::Application::Quit();
}

}  // namespace Menus
