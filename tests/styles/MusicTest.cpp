// The music object: one for the whole run whatever the scenes bring, random tracks one after
// another with each next one starting as the last one ends, and the on/off and reset buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StylesFixture.h"
#include "content/scenes/menu/MenuPictures.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "menus/Music.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"

namespace StylesTest {
namespace {

// At 1000 samples a second the sample count is the length in milliseconds, so 0.5 s becomes 500
// zero samples.
Platform::AudioClipPtr Silence(const std::string& name, float seconds) {
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 1000.0f), 0.0f);
    return clip;
}

// Tracks of different lengths, as the real ones are: 0.5 s, 1.3 s, 2.9 s, 0.7 s, 4.1 s.
const float kLengths[] = {0.5f, 1.3f, 2.9f, 0.7f, 4.1f};

class Music : public SceneTest {
  protected:
    // Finds the music by its tag and checks on each call that exactly one object carries it, so a
    // test that goes through here also notices a second music object.
    static Menus::BackgroundMusic& TheMusic() {
        std::vector<Platform::GameObject*> all =
            Platform::GameObject::FindGameObjectsWithTag(Menus::kMusicTag);
        EXPECT_EQ(all.size(), 1u);
        return *all.front()->GetComponent<Menus::BackgroundMusic>();
    }
    // Stands in for the rendered tracks (the headless backend renders none).
    static void GiveTracks(Menus::BackgroundMusic& music) {
        // The number in the clip name is the track's index, which the history check reads back to
        // find the length. kLengths has five entries, so the music must not hold more than five
        // tracks.
        for (std::size_t k = 0; k < music.tracks.size(); ++k)
            music.tracks[k]->clip = Silence("track" + std::to_string(k), kLengths[k]);
    }
    // The volumes come in track order, so comparing with a five-element vector checks the number
    // of tracks as well as each volume.
    static std::vector<float> Volumes(Menus::BackgroundMusic& music) {
        std::vector<float> volumes;
        for (const auto& source : music.tracks)
            volumes.push_back(source->Volume());
        return volumes;
    }
    Platform::Image& Picture() { return *FindAny("SoundPicture")->GetComponent<Platform::Image>(); }
    // The music goes in before the buttons, since the button's picture depends on it, and the two
    // frames let the new components run before a test reads them.
    void MenuWithButtons() {
        Content::AddBackgroundMusic();
        Content::AddSoundButtons(Platform::GameObject::Create("Canvas"));
        backend->RunFrames(2);
    }
};

TEST_F(Music, EachNextTrackStartsWhenTheOnePlayingEnds) {
    Content::AddBackgroundMusic();
    GiveTracks(TheMusic());
    // The five lengths average 1.9 s, so an even draw fits about 21 tracks into 40 s, well above
    // the 12 asked for below.
    backend->RunFor(40.0);
    const auto& history = backend->Mixer().History();
    ASSERT_GT(history.size(), 12u);
    for (std::size_t k = 1; k < history.size(); ++k) {
        // Dropping the five letters of "track" leaves the index: "track3" gives 3, whose length is
        // 0.7 s, so a start at 10.0 s means an end at 10.7 s.
        const int previous = std::stoi(history[k - 1].clipName.substr(5));
        const double ended = history[k - 1].startTime + kLengths[previous];
        // The next track starts in the first frame after the last one ended.
        EXPECT_GE(history[k].startTime, ended - 1e-6) << "track " << k;
        // The music can react no sooner than the next frame, so a gap of up to one frame is
        // allowed; 1e-6 absorbs rounding.
        EXPECT_LE(history[k].startTime, ended + backend->FrameTime() + 1e-6) << "track " << k;
    }
    EXPECT_EQ(backend->Mixer().PlayingCount(), 1u);
    // Random, from all five.
    std::vector<bool> heard(5, false);
    for (const auto& played : history)
        heard[static_cast<std::size_t>(std::stoi(played.clipName.substr(5)))] = true;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), true), 5);
}

// No clip exists at first because the headless backend renders none, so thirty frames must pass in
// silence without the music giving up on its track.
TEST_F(Music, ATrackStillBeingRenderedStartsWhenItArrives) {
    Content::AddBackgroundMusic();
    backend->RunFrames(30);
    Menus::BackgroundMusic& music = TheMusic();
    EXPECT_EQ(backend->Mixer().PlayingCount(), 0u);
    // The clip goes into the slot the music has already picked. The single history entry below
    // shows that the silent frames started nothing.
    music.tracks[static_cast<std::size_t>(music.currentTrack)]->clip = Silence("late", 1.0f);
    backend->RunFrames(2);
    EXPECT_EQ(backend->Mixer().PlayingCount(), 1u);
    ASSERT_EQ(backend->Mixer().History().size(), 1u);
    EXPECT_EQ(backend->Mixer().History().front().clipName, "late");
}

TEST_F(Music, ScenesThatBringMusicLeaveOneMusicObjectPlaying) {
    Load("PvsP");
    Menus::BackgroundMusic& first = TheMusic();
    const Platform::Ref<Menus::BackgroundMusic> kept(first);
    // Clips are handed out once, to the first object. A replacement would have none and stay
    // silent, so the playing count in the loop would drop to 0.
    GiveTracks(first);
    backend->RunFor(1.0);
    // The list begins with the scene already loaded, which covers a reload, and ends by coming
    // back to it after other scenes.
    for (const char* scene : {"PvsP", "Practices", "StylesPreview", "PvsP"}) {
        Load(scene);
        backend->RunFor(0.5);
        EXPECT_EQ(&TheMusic(), kept.Get()) << scene << ": the first music object lives on";
        EXPECT_EQ(backend->Mixer().PlayingCount(), 1u) << scene;
        // FindAny looks through the active scene before the persistent one, so a copy brought by
        // the new scene would be found ahead of the kept object.
        EXPECT_EQ(FindAny(Menus::kMusicObjectName), &kept->GetGameObject()) << scene;
    }
}

TEST_F(Music, TheButtonTurnsEveryTrackOffAndOnWithItsPicture) {
    MenuWithButtons();
    Menus::BackgroundMusic& music = TheMusic();
    EXPECT_EQ(Volumes(music), std::vector<float>(5, Menus::kMusicOnVolume));
    EXPECT_EQ(Picture().sprite, Content::MusicOnPicture());
    Press("soundonroff");
    EXPECT_EQ(Volumes(music), std::vector<float>(5, 0.0f));
    EXPECT_EQ(Picture().sprite, Content::MusicOffPicture());
    Press("soundonroff");
    EXPECT_EQ(Volumes(music), std::vector<float>(5, Menus::kMusicOnVolume));
    EXPECT_EQ(Picture().sprite, Content::MusicOnPicture());
}

TEST_F(Music, MusicTurnedOffStaysOffInTheNextScene) {
    Load("StylesPreview");
    Press("soundonroff");
    // The second load brings a new button while the music object carries over, so the picture has
    // to come from the music's state and not from the old button.
    Load("StylesPreview");
    EXPECT_EQ(Volumes(TheMusic()), std::vector<float>(5, 0.0f));
    EXPECT_EQ(Picture().sprite, Content::MusicOffPicture()) << "the new button reads the music";
    Press("soundonroff");
    EXPECT_EQ(Volumes(TheMusic()), std::vector<float>(5, Menus::kMusicOnVolume));
}

TEST_F(Music, CloseWipesEverySettingAndQuits) {
    MenuWithButtons();
    // One integer and one string setting, so the wipe is checked for both kinds of value.
    Platform::PlayerPrefs::SetInt("BoardNo", 4);
    Platform::PlayerPrefs::SetString("WhitePlayer", "Ann");
    EXPECT_NE(FindAny("close")->GetComponent<Platform::Button>()->label.find("Reset"),
              std::string::npos)
        << "the label says that it also resets";
    Press("close");
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("BoardNo"));
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("WhitePlayer"));
    // The quit request outlasts the scene; SceneTest::TearDown resets it so that it does not reach
    // the next test.
    EXPECT_TRUE(Platform::Application::QuitRequested());
}

// No music object is created here: the button must show the off picture from the start and keep it
// when pressed.
TEST_F(Music, WithoutAMusicObjectTheButtonDoesNothing) {
    Content::AddSoundButtons(Platform::GameObject::Create("Canvas"));
    backend->RunFrames(2);
    EXPECT_EQ(Picture().sprite, Content::MusicOffPicture());
    Press("soundonroff");
    EXPECT_EQ(Picture().sprite, Content::MusicOffPicture());
}

}  // namespace
}  // namespace StylesTest
