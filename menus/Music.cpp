#include "menus/Music.h"

#include <string>

#include "match/SavedGame.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"

namespace Menus {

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
    i = index;
    Platform::AudioSource* source = i >= 0 && i < static_cast<std::int32_t>(asour.size())
                                        ? asour[static_cast<std::size_t>(i)].Get()
                                        : nullptr;
    if (source == nullptr || !source->clip) {
        waitingForClip = source != nullptr;
        return;
    }
    waitingForClip = false;
    source->Play();
}

void BackgroundMusic::Update() {
    if (!started || i < 0 || i >= static_cast<std::int32_t>(asour.size()))
        return;
    Platform::AudioSource* source = asour[static_cast<std::size_t>(i)].Get();
    if (source == nullptr)
        return;
    if (waitingForClip) {
        if (source->clip)
            PlayTrack(i);
        return;
    }
    // The next track starts when this one has ended, whatever its length.
    if (!source->IsPlaying())
        NextTrack();
}

void BackgroundMusic::NextTrack() {
    Platform::Log::Write("kuku" + std::to_string(i));
    PlayTrack(Platform::Random::Range(0, 5));
}

BackgroundMusic* MusicButton::FindMusic(Platform::Ref<Platform::GameObject>& into) {
    into = Platform::GameObject::Find(kMusicObjectName);
    Platform::GameObject* object = into.Get();
    return object != nullptr ? object->GetComponent<BackgroundMusic>() : nullptr;
}

namespace {

Platform::AudioSource* FirstSource(BackgroundMusic* music) {
    if (music == nullptr || music->asour.empty())
        return nullptr;
    return music->asour.front().Get();
}

void ShowPicture(const Platform::Ref<Platform::Image>& picture,
                 const Platform::TexturePtr& sprite) {
    if (Platform::Image* image = picture.Get())
        image->sprite = sprite;
}

}  // namespace

void MusicButton::Start() {
    Platform::AudioSource* first = FirstSource(FindMusic(bgsound));
    ShowPicture(button, first != nullptr && first->Volume() > 0.0f ? on : tw);
}

void MusicButton::clickme() {
    BackgroundMusic* music = FindMusic(bgsound);
    Platform::AudioSource* first = FirstSource(music);
    if (music == nullptr || first == nullptr)
        return;
    const bool wasOn = first->Volume() > 0.0f;
    ShowPicture(button, wasOn ? tw : on);
    const float volume = wasOn ? 0.0f : kMusicOnVolume;
    for (const auto& track : music->asour)
        if (Platform::AudioSource* source = track.Get())
            source->SetVolume(volume);
}

void MusicButton::close() {
    Platform::PlayerPrefs::DeleteAll();
    // A reset leaves nothing to resume: the saved game would bring the old players back.
    Assets::Project::Kestrix::SavedGameFile::Remove();
    Platform::Application::Quit();
}

}  // namespace Menus
