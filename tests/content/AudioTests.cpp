/*
 * Checks the sound effects and music that the shared Assets object hands out, by measuring their
 * samples. Clips are fetched by name or track index and held against what the content code
 * declares: SoundLength for an effect, the composed Song for a track. Loudness and peak bounds
 * catch audio that is near silent or beyond full scale. The music tests also require repeated and
 * simultaneous requests to return the same clip object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <future>

#include "content/Assets.h"
#include "content/audio/MusicTracks.h"
#include "content/audio/Sounds.h"

namespace {

// Root mean square of the samples: 0.3 and -0.4 give sqrt((0.09 + 0.16) / 2), about 0.354. The sum
// is a double so that a long clip's many small squares are not rounded away, and an empty clip
// gives 0 instead of dividing by zero.
float Rms(const Platform::AudioClip& clip) {
    double sum = 0.0;
    for (float s : clip.samples)
        sum += static_cast<double>(s) * s;
    return clip.samples.empty()
               ? 0.0f
               : static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
}

// Largest distance from zero, so -0.4 counts as 0.4; an empty clip gives 0. A NaN sample is passed
// over, because std::max keeps its first argument when the comparison is false.
float Peak(const Platform::AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(Sounds, EveryEffectIsAudibleUnclippedAndAsLongAsDeclared) {
    ASSERT_EQ(Content::SoundNames().size(),
              24u);  // 6 kinds x (2 steps + death), 5 attacks, 1 throw
    for (const std::string& name : Content::SoundNames()) {
        const Platform::AudioClipPtr clip = Content::Assets::Shared().Sound(name);
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->channels, 1);
        // The tolerance is one sample period, since a clip can only hold a whole number of
        // samples.
        EXPECT_NEAR(clip->length(), Content::SoundLength(name), 1.0f / clip->sampleRate) << name;
        EXPECT_GT(Rms(*clip), 0.02f) << name;
        EXPECT_LE(Peak(*clip), 1.0f) << name;
        for (float s : clip->samples)
            ASSERT_TRUE(std::isfinite(s)) << name;
    }
    EXPECT_THROW(Content::Assets::Shared().Sound("pawn_sneeze"), std::out_of_range);
}

TEST(Sounds, EachKindHasTheClipsItsSoundComponentPlays) {
    for (Content::PieceKind kind : Content::kAllPieceKinds) {
        const Content::CharacterSoundNames n = Content::SoundNamesFor(kind);
        for (const std::string& name : {n.firstStep, n.secondStep, n.attack, n.death})
            EXPECT_NO_THROW(Content::SoundLength(name)) << name;
        // Compares the sample data, not the pointers, so the same audio under two names would
        // fail.
        EXPECT_NE(Content::Assets::Shared().Sound(n.firstStep)->samples,
                  Content::Assets::Shared().Sound(n.secondStep)->samples);
    }
    EXPECT_EQ(Content::SoundNamesFor(Content::PieceKind::Bishop).attack, "bishop_throw");
}

TEST(Music, FiveDistinctTracksOfOneToTwoMinutes) {
    // Beats times 60 over tempo: 160 beats at 92 per minute last about 104.3 s, and 96 at 72 last
    // 80 s. The float divisor keeps the fraction.
    const float expectedSeconds[Content::kMusicTrackCount] = {
        160 * 60 / 92.0f, 224 * 60 / 128.0f, 96 * 60 / 72.0f, 180 * 60 / 138.0f, 192 * 60 / 112.0f};
    std::vector<float> tempos;
    for (int t = 0; t < Content::kMusicTrackCount; ++t) {
        const Content::Song song = Content::ComposeTrack(t);
        EXPECT_NEAR(song.Seconds(), expectedSeconds[t], 0.01f) << song.name;
        EXPECT_GE(song.Seconds(), 60.0f);
        EXPECT_LE(song.Seconds(), 120.0f);
        // Chords, a melody and a bass line: notes on the lead, the chord and the bass instrument.
        for (int instrument : {0, 1, 2}) {
            const auto n = std::count_if(
                song.notes.begin(), song.notes.end(),
                [&](const Content::Note& note) { return note.instrument == instrument; });
            EXPECT_GT(n, 20) << song.name << " instrument " << instrument;
        }
        // Compares with the tracks already seen, so each pair of tempos is checked once.
        for (float seen : tempos)
            EXPECT_NE(seen, song.bpm);
        tempos.push_back(song.bpm);

        const Platform::AudioClipPtr clip = Content::Assets::Shared().MusicTrack(t);
        EXPECT_EQ(clip->sampleRate, Content::kMusicSampleRate);
        EXPECT_NEAR(clip->length(), song.Seconds(), 0.01f);
        EXPECT_GT(Rms(*clip), 0.05f) << song.name;
        EXPECT_LE(Peak(*clip), 1.0f);
        // No long silent stretch in the middle: every 5 s window carries sound.
        const std::size_t window = static_cast<std::size_t>(5 * clip->sampleRate);
        // A window must end before the last sample, so the tail goes unchecked: a clip of exactly
        // 80 s has windows starting at 0 to 70 s, and its last 5 s may fade out.
        for (std::size_t start = 0; start + window < clip->samples.size(); start += window) {
            // Sums absolute values, because the positive and negative halves of a wave would
            // cancel.
            double sum = 0.0;
            for (std::size_t i = start; i < start + window; ++i)
                sum += std::abs(clip->samples[i]);
            EXPECT_GT(sum / static_cast<double>(window), 0.01)
                << song.name << " at " << start / clip->sampleRate << " s";
        }
    }
    EXPECT_EQ(Content::Assets::Shared().MusicTrack(2), Content::Assets::Shared().MusicTrack(2));
    EXPECT_THROW(Content::Assets::Shared().MusicTrack(5), std::out_of_range);
}

TEST(Music, ConcurrentRequestsShareOneRendering) {
    // The async policy forces a thread of its own; the default policy may put the work off until
    // get(), and the requests would then run one after the other.
    auto first =
        std::async(std::launch::async, [] { return Content::Assets::Shared().MusicTrack(3); });
    auto second =
        std::async(std::launch::async, [] { return Content::Assets::Shared().MusicTrack(3); });
    const Platform::AudioClipPtr a = first.get(), b = second.get();
    // Two null pointers would compare equal, so null is ruled out first.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
}

}  // namespace
