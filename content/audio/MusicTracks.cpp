/*
 * Composes music from fixed plans and renders it to clips. A plan holds tempo, scale, chord
 * progression, style and instruments; Compose turns it into a flat list of notes, bar by bar, for
 * bass, accompaniment, drums and melody. Pitches stay scale degrees until Pitch converts them, so
 * every part follows the current chord. Chance enters only through the two motifs, drawn from the
 * plan's seed before the first bar is written.
 */
#include "content/audio/MusicTracks.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Content {
namespace {

using Scale = std::array<int, 7>;
// Semitones above the tonic for the seven degrees. Dorian is minor with the sixth raised from 8 to
// 9.
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};

enum class Accompaniment { Pad, Arpeggio, Stabs, Waltz };
enum class Drums { None, Soft, Driving, March };

// MakePlan fills this by position, so the order of the fields must match its lists.
struct Plan {
    std::string name;
    float bpm;
    int beatsPerBar;
    int root;  // midi note of the tonic in the melody's octave
    Scale scale;
    // Degrees count from 0. The list must not be empty, since the bar number is taken modulo its
    // size.
    std::vector<int> progression;  // chord root degree per bar, repeated
    int bars;
    Accompaniment accompaniment;
    Drums drums;
    float melodyDensity;  // chance of a note on each half beat
    unsigned seed;
    Instrument lead, chords, bass;
};

// Degree (any integer, 0 = tonic) to midi note around `root`.
float Pitch(const Plan& p, int degree, int octave = 0) {
    // C++ remainders can be negative, so 7 is added and the remainder taken again. With a major
    // scale on 72, degree -1 wraps to 6 and gives octave -1: 72 + 11 - 12 = 71, the note just
    // below the tonic.
    const int wrapped = ((degree % 7) + 7) % 7;
    // The difference is an exact multiple of 7, so the division does not round.
    const int octaves = (degree - wrapped) / 7;
    return static_cast<float>(p.root + p.scale[static_cast<std::size_t>(wrapped)] +
                              12 * (octaves + octave));
}

class Dice {
  public:
    explicit Dice(unsigned seed) : noise(seed) {}
    // Maps noise from -1..1 to 0..1.
    float Unit() { return 0.5f * (noise.Next() + 1.0f); }
    // The cast cuts off the fraction. With n = 3, 0.5 gives 1; a draw of exactly 1.0 would give 3,
    // so it is held at 2.
    int Pick(int n) { return std::min(n - 1, static_cast<int>(Unit() * static_cast<float>(n))); }

  private:
    Noise noise;
};

// Times count from the start of the two-bar motif. Steps are relative to the chord, so one motif
// fits every bar of the progression.
struct MotifNote {
    float beat, beats;
    int step;  // scale steps above the bar's chord root
};

// A two-bar motif: chord tones on strong beats, steps in between.
std::vector<MotifNote> MakeMotif(const Plan& p, Dice& dice) {
    std::vector<MotifNote> motif;
    // Two bars, counted in half beats: 16 for four beats to the bar, 12 for three.
    const int halfBeats = 2 * p.beatsPerBar * 2;
    // Yields 0, 2 or 4: root, third or fifth of the chord.
    int step = 2 * dice.Pick(3);
    for (int h = 0; h < halfBeats;) {
        // True for every fourth half beat (h = 0, 4, 8 and so on), that is, every second beat.
        const bool strong = h % 2 == 0 && (h / 2) % 2 == 0;
        // The first position gets a note whatever the dice say, so a motif is never empty.
        if (dice.Unit() < p.melodyDensity || h == 0) {
            // Counted in half beats. Only strong positions may become 2; a fifth of all notes is
            // then stretched to 3.
            int length = strong && dice.Unit() < 0.5f ? 2 : 1;
            if (dice.Unit() < 0.2f)
                length = 3;
            // Keeps the note inside the motif: at h = 15 of 16, a length of 3 becomes 1.
            length = std::min(length, halfBeats - h);
            // Strong notes jump to a chord tone, sometimes 7 degrees (an octave) higher. The
            // others move at most one step from the note before.
            if (strong)
                step = 2 * dice.Pick(3) + (dice.Unit() < 0.3f ? 7 : 0);
            else
                step += dice.Pick(3) - 1;
            // Notes sound for 95% of their length, which leaves a small gap before the next: 2
            // half beats become 0.95 beats.
            motif.push_back(
                {0.5f * static_cast<float>(h), 0.5f * static_cast<float>(length) * 0.95f, step});
            // Skips the time the note fills, so melody notes in a motif do not overlap.
            h += length;
        } else {
            ++h;
        }
    }
    return motif;
}

// Stacks every other scale degree, so the scale decides whether the chord is major or minor:
// degree 1 of a major scale gives a minor chord.
void AddChord(Song& song, const Plan& p, int degree, float beat, float beats, float velocity) {
    for (int i : {0, 2, 4})
        song.notes.push_back({beat, beats, Pitch(p, degree + i, -1), velocity, 1});
}

Song Compose(const Plan& p) {
    Song song;
    song.name = p.name;
    song.bpm = p.bpm;
    song.lengthBeats = static_cast<float>(p.bars * p.beatsPerBar);
    // Positions in the instruments list, after lead (0), chords (1) and bass (2). They must match
    // the order in which the list is filled below, since notes refer to instruments by these
    // numbers.
    const int kick = 3, snare = 4, hat = 5;
    song.instruments = {p.lead, p.chords, p.bass};
    Instrument k, s, h;
    k.kind = InstrumentKind::Kick, k.gain = 0.55f;
    s.kind = InstrumentKind::Snare, s.gain = 0.25f;
    h.kind = InstrumentKind::Hat, h.gain = 0.12f;
    song.instruments.insert(song.instruments.end(), {k, s, h});

    Dice dice(p.seed);
    // Both motifs draw from the same dice, so swapping them or adding a draw in between changes
    // the tune.
    const std::vector<MotifNote> motifA = MakeMotif(p, dice), motifB = MakeMotif(p, dice);
    const float bar = static_cast<float>(p.beatsPerBar);
    // Form by bar: four bars of introduction, then A A B A phrases, a closing bar.
    for (int b = 0; b < p.bars; ++b) {
        // The progression repeats: with four chords, bar 5 uses entry 1.
        const int degree = p.progression[static_cast<std::size_t>(b) % p.progression.size()];
        const float at = static_cast<float>(b) * bar;
        const bool last = b == p.bars - 1;

        // Bass: the chord root, with a walk to the fifth in busier tracks.
        if (p.drums == Drums::Driving) {
            // Eighth notes, the off-beat ones softer. Every fourth one goes to the fifth, 4
            // degrees above the chord root.
            for (int e = 0; e < p.beatsPerBar * 2; ++e)
                song.notes.push_back({at + 0.5f * e, 0.45f,
                                      Pitch(p, degree + (e % 4 == 3 ? 4 : 0), -2),
                                      e % 2 ? 0.7f : 1.0f, 2});
        } else if (last) {
            song.notes.push_back({at, bar, Pitch(p, 0, -2), 1.0f, 2});
        } else {
            song.notes.push_back({at, bar * 0.5f, Pitch(p, degree, -2), 1.0f, 2});
            // Half of a three-beat bar is 1.5, so half a beat is added to put the second note on
            // beat 2. Odd bars use the fifth here.
            song.notes.push_back({at + bar * 0.5f + (p.beatsPerBar == 3 ? 0.5f : 0.0f), bar * 0.45f,
                                  Pitch(p, degree + (b % 2 ? 4 : 0), -2), 0.8f, 2});
        }

        // Accompaniment.
        switch (last ? Accompaniment::Pad : p.accompaniment) {
            case Accompaniment::Pad:
                // The closing bar comes here whatever the plan's style is, and rests on the tonic
                // chord instead of the progression's.
                AddChord(song, p, last ? 0 : degree, at, bar, 0.7f);
                break;
            case Accompaniment::Arpeggio:
                for (int e = 0; e < p.beatsPerBar * 2; ++e) {
                    // Up and down the chord in half beats; 7 is the root an octave higher. Eight
                    // entries fill a bar of four beats.
                    static constexpr int pattern[8] = {0, 2, 4, 7, 4, 2, 4, 7};
                    song.notes.push_back(
                        {at + 0.5f * e, 0.6f, Pitch(p, degree + pattern[e % 8], -1), 0.55f, 1});
                }
                break;
            case Accompaniment::Stabs:
                // The offsets assume a bar of four beats.
                for (float beat : {0.0f, 1.5f, 2.5f, 3.0f})
                    AddChord(song, p, degree, at + beat, 0.35f, 0.6f);
                break;
            case Accompaniment::Waltz:
                // Starts at beat 1 because the bass has the first beat to itself.
                for (int e = 1; e < p.beatsPerBar; ++e)
                    AddChord(song, p, degree, at + static_cast<float>(e), 0.5f, 0.5f);
                break;
        }

        // Drums.
        for (int beat = 0; beat < p.beatsPerBar && p.drums != Drums::None && b >= 2 && !last;
             ++beat) {
            // Drums are reached only from the third bar on and never in the last, which leaves the
            // opening and the ending bare.
            const float t = at + static_cast<float>(beat);
            if (p.drums == Drums::Soft) {
                if (beat == 0)
                    song.notes.push_back({t, 0.5f, 0, 0.6f, kick});
                song.notes.push_back({t + 0.5f, 0.2f, 0, 0.5f, hat});
            } else {
                if (beat % 2 == 0)
                    song.notes.push_back({t, 0.5f, 0, 1.0f, kick});
                if (beat % 2 == 1)
                    song.notes.push_back({t, 0.5f, 0, 0.9f, snare});
                song.notes.push_back({t, 0.2f, 0, 0.6f, hat});
                song.notes.push_back({t + 0.5f, 0.2f, 0, 0.4f, hat});
                // A short snare roll into the next bar: with four beats it falls at 3.25, 3.5 and
                // 3.75.
                if (p.drums == Drums::March && beat == p.beatsPerBar - 1)
                    for (float r : {0.25f, 0.5f, 0.75f})
                        song.notes.push_back({t + r, 0.1f, 0, 0.4f, snare});
            }
        }

        // Melody: after the introduction, phrases of four bars built from the motifs.
        if (b < 4 || last)
            continue;
        // In a track of 40 bars, bars 4 to 11 use motif A, 12 to 15 motif B and 16 to 19 motif A
        // again; then the cycle restarts.
        const int phrase = ((b - 4) / 4) % 4;  // A A B A
        const std::vector<MotifNote>& motif = phrase == 2 ? motifB : motifA;
        const int half = (b - 4) % 2;          // which bar of the two-bar motif
        const bool answer = (b - 4) % 4 >= 2;  // the second two bars answer a step lower
        for (const MotifNote& m : motif) {
            // Shifts the motif so that the current bar starts at 0; notes of its other bar are
            // skipped. In four-four, a note at beat 5 gives 5 in the first bar and is dropped, and
            // gives 1 in the second and is played.
            const float local = m.beat - static_cast<float>(half) * bar;
            if (local < 0.0f || local >= bar)
                continue;
            // In the answering bars only notes above the third (step > 2) are lowered, so root and
            // third stay in the chord. The first beat is played at 1.0, the rest at 0.8; comparing
            // with == works because start times are multiples of a half.
            song.notes.push_back({at + local, m.beats,
                                  Pitch(p, degree + m.step - (answer && m.step > 2 ? 1 : 0)),
                                  0.8f + 0.2f * (local == 0.0f), 0});
        }
    }
    // The melody ends on a tonic held through the last bar. Without bars this note would start
    // before time 0, hence the check.
    if (p.bars > 0)
        song.notes.push_back({song.lengthBeats - bar, bar, Pitch(p, 0), 0.8f, 0});
    // The notes are grouped by bar and part, not sorted by start time.
    return song;
}

// Lets the plans below give an instrument as one row of numbers. Without the last two arguments
// there is no vibrato.
Instrument Tone(Wave w1, Wave w2, float mix2, float detune, float a, float d, float s, float r,
                float cutoff, float gain, float vibHz = 0.0f, float vibSemi = 0.0f) {
    Instrument i;
    i.wave = w1, i.wave2 = w2, i.mix2 = mix2, i.detuneCents = detune;
    i.attack = a, i.decay = d, i.sustain = s, i.release = r;
    i.cutoffHz = cutoff, i.gain = gain, i.vibratoHz = vibHz, i.vibratoSemitones = vibSemi;
    return i;
}

// Builds the plan anew on every call. Its cases and the default are the only check of the index
// for ComposeTrack and RenderMusicTrack.
Plan MakePlan(int index) {
    switch (index) {
        case 0:  // bright and open: electric piano arpeggios over soft pads
            return {"Opening Light",
                    92.0f,
                    4,
                    72,
                    kMajor,
                    {0, 4, 5, 3},
                    40,
                    Accompaniment::Arpeggio,
                    Drums::Soft,
                    0.55f,
                    101u,
                    Tone(Wave::Sine, Wave::Triangle, 0.4f, 4.0f, 0.01f, 0.3f, 0.5f, 0.3f, 5000.0f,
                         0.32f, 5.0f, 0.08f),
                    Tone(Wave::Triangle, Wave::Sine, 0.5f, 7.0f, 0.005f, 0.4f, 0.25f, 0.4f, 3000.0f,
                         0.16f),
                    Tone(Wave::Triangle, Wave::Sine, 0.5f, 0.0f, 0.01f, 0.2f, 0.7f, 0.15f, 900.0f,
                         0.4f)};
        // 56 bars of four beats at 128 beats per minute make 224 beats, or 105 seconds.
        // Drums::Driving also switches the bass to running eighths.
        case 1:  // a driving minor ride
            return {
                "Knight's Ride",
                128.0f,
                4,
                74,
                kDorian,
                {0, 6, 5, 6},
                56,
                Accompaniment::Stabs,
                Drums::Driving,
                0.7f,
                202u,
                Tone(Wave::Square, Wave::Saw, 0.3f, 9.0f, 0.01f, 0.15f, 0.6f, 0.12f, 2800.0f, 0.2f,
                     5.5f, 0.1f),
                Tone(Wave::Saw, Wave::Saw, 0.5f, 12.0f, 0.005f, 0.2f, 0.3f, 0.1f, 2200.0f, 0.1f),
                Tone(Wave::Saw, Wave::Square, 0.3f, 0.0f, 0.005f, 0.1f, 0.6f, 0.06f, 700.0f,
                     0.35f)};
        // With no drums and long attack and release times on the chords, one bar's pad fades into
        // the next.
        case 2:  // a slow, thoughtful flute over strings
            return {"Quiet Endgame",
                    72.0f,
                    4,
                    69,
                    kMinor,
                    {0, 3, 6, 2},
                    24,
                    Accompaniment::Pad,
                    Drums::None,
                    0.4f,
                    303u,
                    Tone(Wave::Sine, Wave::Triangle, 0.2f, 0.0f, 0.08f, 0.3f, 0.8f, 0.4f, 3500.0f,
                         0.35f, 4.5f, 0.15f),
                    Tone(Wave::Saw, Wave::Saw, 0.5f, 10.0f, 0.6f, 1.0f, 0.7f, 1.2f, 1200.0f, 0.09f),
                    Tone(Wave::Sine, Wave::Triangle, 0.3f, 0.0f, 0.05f, 0.5f, 0.7f, 0.5f, 600.0f,
                         0.45f)};
        // The only plan with three beats to a bar: 60 bars make 180 beats, about 78 seconds.
        case 3:  // a light waltz with plucked strings
            return {"Castle Garden",
                    138.0f,
                    3,
                    77,
                    kMajor,
                    {0, 3, 1, 4},
                    60,
                    Accompaniment::Waltz,
                    Drums::None,
                    0.5f,
                    404u,
                    Tone(Wave::Triangle, Wave::Sine, 0.3f, 3.0f, 0.005f, 0.25f, 0.35f, 0.25f,
                         4500.0f, 0.32f),
                    Tone(Wave::Triangle, Wave::Square, 0.15f, 0.0f, 0.002f, 0.15f, 0.1f, 0.15f,
                         2500.0f, 0.14f),
                    Tone(Wave::Triangle, Wave::Sine, 0.4f, 0.0f, 0.005f, 0.3f, 0.4f, 0.2f, 800.0f,
                         0.42f)};
        // March shares the kick, snare and hat pattern with Driving but adds the roll, and it
        // keeps the slower two-note bass.
        case 4:  // a proud march with brass
            return {
                "The King's March",
                112.0f,
                4,
                70,
                kMajor,
                {0, 5, 3, 4},
                48,
                Accompaniment::Pad,
                Drums::March,
                0.6f,
                505u,
                Tone(Wave::Saw, Wave::Saw, 0.5f, 6.0f, 0.03f, 0.2f, 0.75f, 0.15f, 2400.0f, 0.2f,
                     5.0f, 0.06f),
                Tone(Wave::Saw, Wave::Triangle, 0.4f, 8.0f, 0.08f, 0.5f, 0.6f, 0.4f, 1600.0f, 0.1f),
                Tone(Wave::Triangle, Wave::Saw, 0.2f, 0.0f, 0.01f, 0.2f, 0.7f, 0.1f, 700.0f,
                     0.42f)};
        default:
            throw std::out_of_range("music track " + std::to_string(index));
    }
}

}  // namespace

Song ComposeTrack(int index) {
    return Compose(MakePlan(index));
}

Platform::AudioClip RenderMusicTrack(int index) {
    return RenderSong(ComposeTrack(index), kMusicSampleRate);
}

}  // namespace Content
