#pragma once
// The five background music tracks, composed by code: a chord progression, a bass line, an
// accompaniment and a melody built from repeated motifs, each track in its own key, metre,
// tempo and set of instruments. Rendered mono at 22050 Hz, one to two minutes long.
#include <string>

#include "content/audio/Sequencer.h"

namespace Content {

inline constexpr int kMusicTrackCount = 5;
inline constexpr int kMusicSampleRate = 22050;

// Track 0..4; throws std::out_of_range otherwise.
Song ComposeTrack(int index);
Platform::AudioClip RenderMusicTrack(int index);

}  // namespace Content
