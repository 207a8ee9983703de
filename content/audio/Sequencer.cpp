/*
 * Turns a Song into a finished mono clip. RenderSong allocates one buffer for the whole song, and
 * RenderTone or RenderDrum adds each note's samples to it, so overlapping notes simply sum. Echo
 * and reverb then run once over the whole mix, followed by the fades and the scaling to a fixed
 * peak. Because of that last step the mix may exceed 1.0 on the way, and an instrument's gain sets
 * its balance against the others rather than the final loudness.
 */
#include "content/audio/Sequencer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Content {
namespace {

// The loop covers the hold plus the release, when the envelope reaches zero: one beat at 100 bpm
// with a release of 0.2 lasts 0.6 + 0.2 = 0.8 s. Samples past the end of the mix are dropped.
void RenderTone(const Instrument& ins, const Note& note, float secondsPerBeat, float rate,
                std::vector<float>& out) {
    const float held = note.beats * secondsPerBeat;
    const std::size_t first = static_cast<std::size_t>(note.beat * secondsPerBeat * rate);
    const std::size_t count = static_cast<std::size_t>((held + ins.release) * rate);
    const float hz = MidiToHz(note.midi);
    // 1200 cents make an octave, so 12 cents give a ratio of about 1.007.
    const float ratio2 = std::pow(2.0f, ins.detuneCents / 1200.0f);
    OnePole filter;
    float phase1 = 0.0f, phase2 = 0.0f;
    for (std::size_t n = 0; n < count && first + n < out.size(); ++n) {
        const float t = static_cast<float>(n) / rate;
        const float env = Adsr(t, held, ins.attack, ins.decay, ins.sustain, ins.release);
        float f = hz;
        if (ins.vibratoHz > 0.0f) {  // small pitch swings: 2^(s/12) ~ 1 + s ln2 / 12
            const float swing = ins.vibratoSemitones * Oscillator(Wave::Sine, ins.vibratoHz * t);
            // The depth grows to full over the first half second, so a note starts on pitch.
            f *= 1.0f + 0.0577623f * swing * std::min(1.0f, t * 2.0f);
        }
        // Phases are summed step by step because vibrato moves f, and computing f * t would make
        // the phase jump. Wrapping keeps the floats small and precise.
        phase1 = WrapPhase(phase1 + f / rate);
        phase2 = WrapPhase(phase2 + f * ratio2 / rate);
        const float osc = (1.0f - ins.mix2) * Oscillator(ins.wave, phase1) +
                          ins.mix2 * Oscillator(ins.wave2, phase2);
        // SetCutoff costs an exp, so it runs once per 32 samples.
        if ((n & 31u) == 0)
            filter.SetCutoff(ins.cutoffHz * (0.35f + 0.65f * env), rate);
        out[first + n] += ins.gain * note.velocity * env * filter.Low(osc);
    }
}

// The note's beats and midi have no effect here: the kind fixes length and pitch.
void RenderDrum(const Instrument& ins, const Note& note, float secondsPerBeat, float rate,
                std::vector<float>& out) {
    const std::size_t first = static_cast<std::size_t>(note.beat * secondsPerBeat * rate);
    const float seconds = ins.kind == InstrumentKind::Kick    ? 0.45f
                          : ins.kind == InstrumentKind::Snare ? 0.3f
                                                              : 0.08f;
    const std::size_t count = static_cast<std::size_t>(seconds * rate);
    // Seeding from the start sample makes a render repeatable while hits at different places get
    // different noise.
    Noise noise(static_cast<std::uint32_t>(first) * 2654435761u + 1u);
    OnePole high;
    high.SetCutoff(ins.kind == InstrumentKind::Hat ? 6000.0f : 1200.0f, rate);
    float phase = 0.0f;
    for (std::size_t n = 0; n < count && first + n < out.size(); ++n) {
        const float t = static_cast<float>(n) / rate;
        float s = 0.0f;
        switch (ins.kind) {
            case InstrumentKind::Kick:
                // The pitch drops from 160 Hz towards 50 Hz.
                phase += (50.0f + 110.0f * std::exp(-t * 35.0f)) / rate;
                s = std::sin(kTwoPi * phase) * std::exp(-t * 9.0f);
                break;
            case InstrumentKind::Snare:
                phase += 185.0f / rate;
                s = 0.4f * std::sin(kTwoPi * phase) * std::exp(-t * 25.0f) +
                    0.7f * high.High(noise.Next()) * std::exp(-t * 16.0f);
                break;
            case InstrumentKind::Hat:
                s = high.High(noise.Next()) * std::exp(-t * 55.0f);
                break;
            case InstrumentKind::Tone:
                break;
        }
        out[first + n] += ins.gain * note.velocity * s;
    }
}

void Echo(std::vector<float>& mix, std::size_t delay, float feedback, float wet) {
    if (delay == 0 || wet <= 0.0f)
        return;
    std::vector<float> line(delay, 0.0f);
    std::size_t pos = 0;
    for (float& s : mix) {
        const float delayed = line[pos];
        // The line stores the dry sample plus the fed-back echo, so it must be written before s
        // changes. With wet 0.2 and feedback 0.3 the repeats come at 0.2, 0.06 and 0.018.
        line[pos] = s + delayed * feedback;
        s += wet * delayed;
        if (++pos == delay)
            pos = 0;
    }
}

// Four parallel damped comb filters: a small room.
void Reverb(std::vector<float>& mix, float rate, float wet) {
    if (wet <= 0.0f)
        return;
    const std::array<float, 4> delays{0.0297f, 0.0371f, 0.0411f, 0.0437f};
    // The tail is kept apart so that each comb reads the dry mix, not the output of the combs
    // before it.
    std::vector<float> tail(mix.size(), 0.0f);
    for (float d : delays) {
        std::vector<float> line(static_cast<std::size_t>(d * rate), 0.0f);
        std::size_t pos = 0;
        float damp = 0.0f;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            const float delayed = line[pos];
            // Smoothing what is fed back makes high frequencies die away sooner than low ones.
            damp += 0.4f * (delayed - damp);
            line[pos] = mix[i] + damp * 0.78f;
            tail[i] += delayed * 0.25f;
            if (++pos == line.size())
                pos = 0;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += wet * tail[i];
}

}  // namespace

Platform::AudioClip RenderSong(const Song& song, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    const float secondsPerBeat = 60.0f / song.bpm;
    std::vector<float> mix(static_cast<std::size_t>(song.Seconds() * rate), 0.0f);
    for (const Note& note : song.notes) {
        // Checked before the length test, so a bad index throws even for a note that would be cut.
        if (note.instrument < 0 ||
            static_cast<std::size_t>(note.instrument) >= song.instruments.size())
            throw std::out_of_range("note for instrument " + std::to_string(note.instrument));
        if (note.beat >= song.lengthBeats)
            continue;
        const Instrument& ins = song.instruments[static_cast<std::size_t>(note.instrument)];
        if (ins.kind == InstrumentKind::Tone)
            RenderTone(ins, note, secondsPerBeat, rate, mix);
        else
            RenderDrum(ins, note, secondsPerBeat, rate, mix);
    }
    Echo(mix, static_cast<std::size_t>(song.echoBeats * secondsPerBeat * rate), song.echoFeedback,
         song.echoMix);
    Reverb(mix, rate, song.reverbMix);
    // Soft fades so a track starts and ends without a click.
    const std::size_t fadeIn = static_cast<std::size_t>(0.02f * rate),
                      fadeOut = static_cast<std::size_t>(1.5f * rate);
    for (std::size_t i = 0; i < fadeIn && i < mix.size(); ++i)
        mix[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut && i < mix.size(); ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    // Comes after the fades, so the peak of 0.8 holds for the samples actually delivered.
    Normalize(mix, 0.8f);
    return MakeClip(song.name, sampleRate, std::move(mix));
}

}  // namespace Content
