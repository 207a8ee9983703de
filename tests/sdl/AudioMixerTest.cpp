// The SDL_mixer output: with SDL's disk driver the mixed sound lands in a file, so the test hears
// what really played; with no usable driver the mixer runs silent and keeps time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "platform/backend/sdl/SdlAudioMixer.h"
#include "platform/log/Log.h"

namespace {

using Platform::Sdl::SdlAudioMixer;

Platform::AudioClipPtr Tone(float seconds, float frequency, int rate = 22050) {
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = 0.5f * std::sin(6.2831853f * frequency * i / rate);
    return clip;
}

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name))
            previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

  private:
    const char* name;
    std::string previous;
};

// Peak absolute sample of the S16 output file.
int Peak(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t s = 0;
        std::memcpy(&s, bytes.data() + i, 2);
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

TEST(SdlAudioMixer, TheDiskDriverRecordsWhatPlayedAtItsVolume) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("kestrix_mixer_test_" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    {
        const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
        SdlAudioMixer mixer;
        ASSERT_TRUE(mixer.HasDevice());
        const auto clip = Tone(0.3f, 440.0f);
        const Platform::VoiceId voice = mixer.Play(clip, 0.5f, false);
        ASSERT_NE(voice, 0);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        // The disk driver writes at the device's pace; wait until the clip is through.
        for (int i = 0; i < 200 && mixer.IsPlaying(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
    // 0.5 amplitude at half volume: about a quarter of full scale, clearly not silence.
    const int peak = Peak(file);
    EXPECT_GT(peak, 32767 / 4 - 1500);
    EXPECT_LT(peak, 32767 / 4 + 1500);
    std::filesystem::remove(file);
}

TEST(SdlAudioMixer, OneShotsOverlapAndVoicesAreStoppedOneByOne) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioMixer mixer;
    ASSERT_TRUE(mixer.HasDevice());
    const auto clip = Tone(2.0f, 300.0f);
    const Platform::VoiceId a = mixer.Play(clip, 1.0f, false);
    const Platform::VoiceId b = mixer.Play(clip, 1.0f, false);
    const Platform::VoiceId music = mixer.Play(clip, 0.3f, true);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    mixer.Stop(a);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_TRUE(mixer.IsPlaying(music));
    // A stopped voice's channel is reused by a new sound; the old id must not reach it.
    const Platform::VoiceId c = mixer.Play(clip, 1.0f, false);
    EXPECT_NE(c, a);
    mixer.Stop(a);
    EXPECT_TRUE(mixer.IsPlaying(c));
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), 0);
}

TEST(SdlAudioMixer, WithoutADeviceItRunsSilentAndKeepsTime) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const Platform::Log::Capture log;
    SdlAudioMixer mixer;
    EXPECT_FALSE(mixer.HasDevice());
    // One line, however many sounds then go unheard.
    mixer.Play(Tone(0.05f, 440.0f), 1.0f, false);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("running silent") != std::string::npos;
                            }),
              1);
    const Platform::VoiceId shortOne = mixer.Play(Tone(0.05f, 440.0f), 1.0f, false);
    const Platform::VoiceId loop = mixer.Play(Tone(0.05f, 440.0f), 1.0f, true);
    ASSERT_NE(shortOne, 0);
    for (int i = 0; i < 100 && mixer.IsPlaying(shortOne); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer.IsPlaying(shortOne));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));
}

// Opened on a thread of its own, the mixer is usable at once: the music started before the
// device is open is heard once it is, and what was stopped or changed meanwhile stays so.
TEST(SdlAudioMixer, OpenedInTheBackgroundTheEarlyMusicIsHeardOnceTheDeviceIsOpen) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("kestrix_mixer_bg_test_" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    {
        const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
        SdlAudioMixer mixer(SdlAudioMixer::Opening::InBackground);
        const auto clip = Tone(0.2f, 440.0f);
        const Platform::VoiceId music = mixer.Play(clip, 0.5f, true);
        const Platform::VoiceId stopped = mixer.Play(clip, 1.0f, true);
        ASSERT_NE(music, 0);
        EXPECT_TRUE(mixer.IsPlaying(music));
        mixer.Stop(stopped);
        ASSERT_TRUE(mixer.WaitUntilOpened());
        EXPECT_TRUE(mixer.IsPlaying(music));  // the same id, now a device voice
        EXPECT_FALSE(mixer.IsPlaying(stopped));
        const Platform::VoiceId later = mixer.Play(clip, 0.0f, false);  // unheard
        EXPECT_NE(later, music);
        // Let the device write some of the loop, then stop it by its first id.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        mixer.Stop(music);
        EXPECT_FALSE(mixer.IsPlaying(music));
        mixer.Stop(later);
    }
    // The loop alone at half volume (the stopped one never played): about a quarter of full scale.
    const int peak = Peak(file);
    EXPECT_GT(peak, 32767 / 4 - 1500);
    EXPECT_LT(peak, 32767 / 4 + 1500);
    std::filesystem::remove(file);
}

TEST(SdlAudioMixer, OpenedInTheBackgroundWithoutADeviceItSaysSoOnceAndRunsSilent) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const Platform::Log::Capture log;
    SdlAudioMixer mixer(SdlAudioMixer::Opening::InBackground);
    const Platform::VoiceId loop = mixer.Play(Tone(0.05f, 440.0f), 1.0f, true);
    EXPECT_FALSE(mixer.WaitUntilOpened());
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("running silent") != std::string::npos;
                            }),
              1);
}

}  // namespace
