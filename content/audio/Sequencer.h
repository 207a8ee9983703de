#pragma once
// A small sequencer: notes on a beat grid played by simple instruments (two detuned
// oscillators through a filter with an envelope, or a drum voice), mixed to mono with an echo
// and a light reverb.
#include <string>
#include <vector>

#include "content/audio/Synth.h"
#include "platform/audio/AudioClip.h"

namespace Content {

enum class InstrumentKind { Tone, Kick, Snare, Hat };

struct Instrument {
    InstrumentKind kind = InstrumentKind::Tone;
    Wave wave = Wave::Sine;
    Wave wave2 = Wave::Sine;
    float mix2 = 0.0f;         // share of the second oscillator
    float detuneCents = 0.0f;  // of the second oscillator
    float attack = 0.01f, decay = 0.2f, sustain = 0.6f, release = 0.2f;
    float cutoffHz = 4000.0f;  // low-pass, opened further by the envelope
    float gain = 0.3f;
    float vibratoHz = 0.0f, vibratoSemitones = 0.0f;
};

struct Note {
    float beat = 0.0f;
    float beats = 1.0f;
    float midi = 60.0f;
    float velocity = 1.0f;
    int instrument = 0;
};

struct Song {
    std::string name;
    float bpm = 100.0f;
    float lengthBeats = 128.0f;  // the rendered length; notes past it are cut
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    float echoBeats = 0.75f, echoFeedback = 0.3f, echoMix = 0.2f;
    float reverbMix = 0.15f;

    float Seconds() const { return lengthBeats * 60.0f / bpm; }
};

// Throws std::out_of_range when a note names an instrument the song does not have.
Platform::AudioClip RenderSong(const Song& song, int sampleRate);

}  // namespace Content
