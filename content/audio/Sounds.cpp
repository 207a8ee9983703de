/*
 * Synthesizes the characters' effects by layering a few generators (thump, noise burst, clang,
 * swish) into a buffer of fixed length and scaling the result to a peak. Recipes maps each sound
 * name to its length and a function that renders it; the table is built on first use and shared by
 * SoundNames, SoundLength and BuildSound. Rendering happens only in BuildSound, anew on each call,
 * and the noise seeds are fixed, so a name yields the same samples every time. Lengths and impact
 * times are written both in the generators and in the lookups for callers, and must be changed
 * together.
 */
#include "content/audio/Sounds.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>

#include "content/audio/Synth.h"

namespace Content {
namespace {

constexpr float kRate = static_cast<float>(kEffectSampleRate);

// The generators add into existing samples and stop at the end without growing the buffer, so the
// length chosen here is the sound's final length: 0.2 s gives 8820 samples.
std::vector<float> Buffer(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

std::string Lower(const char* s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// How heavy each kind sounds: footstep thump pitch, filter brightness, voice pitch.
struct Voice {
    float thumpHz, brightness, voiceHz;
};
Voice VoiceOf(PieceKind kind) {
    switch (kind) {
        case PieceKind::Pawn:
            return {110.0f, 2200.0f, 250.0f};
        case PieceKind::Knight:
            return {85.0f, 1600.0f, 170.0f};
        case PieceKind::Bishop:
            return {95.0f, 1400.0f, 190.0f};
        case PieceKind::Rook:
            return {48.0f, 500.0f, 80.0f};
        case PieceKind::Queen:
            return {120.0f, 3200.0f, 330.0f};
        case PieceKind::King:
            return {75.0f, 1200.0f, 135.0f};
    }
    return {100.0f, 1500.0f, 200.0f};
}

// Adds a decaying sine that runs to the end of the buffer. The pitch starts at 2.5 times hz and
// settles on hz, so 110 Hz begins at 275 Hz.
void AddThump(std::vector<float>& out, float start, float hz, float decay, float gain) {
    float phase = 0.0f;
    for (std::size_t i = static_cast<std::size_t>(start * kRate); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        const float f = hz * (1.0f + 1.5f * std::exp(-t * 30.0f));  // a falling pitch punches
        phase += f / kRate;
        out[i] += gain * std::exp(-t * decay) * std::sin(kTwoPi * phase);
    }
}

void AddNoiseBurst(std::vector<float>& out, float start, float cutoff, float decay, float gain,
                   std::uint32_t seed, float highCut = 0.0f) {
    Noise noise(seed);
    OnePole low, high;
    low.SetCutoff(cutoff, kRate);
    // Without a highCut the high-pass sits at 20 Hz, low enough to leave the audible part of the
    // burst nearly untouched.
    high.SetCutoff(highCut > 0.0f ? highCut : 20.0f, kRate);
    for (std::size_t i = static_cast<std::size_t>(start * kRate); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        out[i] += gain * std::exp(-t * decay) * high.High(low.Low(noise.Next()));
    }
}

// Inharmonic partials of struck metal.
void AddClang(std::vector<float>& out, float start, float baseHz, float decay, float gain) {
    // Higher partials start quieter and die sooner: the fifth has a fifth of the first one's level
    // and decays three times as fast, so a clang opens bright and ends near its base pitch. The
    // frequencies are constant, so time alone gives the phase.
    const float ratios[] = {1.0f, 2.41f, 3.93f, 5.4f, 6.8f};
    for (std::size_t i = static_cast<std::size_t>(start * kRate); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        float s = 0.0f;
        for (int k = 0; k < 5; ++k)
            s += std::sin(kTwoPi * baseHz * ratios[k] * t) *
                 std::exp(-t * decay * (1.0f + 0.5f * k)) / (1.0f + k);
        out[i] += gain * s;
    }
}

// A swish: noise swept through a resonant-ish band from `fromHz` to `toHz`.
void AddSwish(std::vector<float>& out, float start, float length, float fromHz, float toHz,
              float gain, std::uint32_t seed) {
    Noise noise(seed);
    OnePole low, high;
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    for (std::size_t n = 0; n < count && first + n < out.size(); ++n) {
        const float u = static_cast<float>(n) / static_cast<float>(count);
        const float hz = fromHz + (toHz - fromHz) * u;
        // The band spans 0.6 to 1.4 times a moving centre. Halfway from 500 to 3000 Hz the centre
        // is 1750 Hz and the band 1050 to 2450 Hz.
        if (n % 32 == 0) {
            low.SetCutoff(hz * 1.4f, kRate);
            high.SetCutoff(hz * 0.6f, kRate);
        }
        // The half sine is zero at both ends, so the swish swells and fades without a click even
        // when the buffer goes on after it.
        out[first + n] += gain * std::sin(3.14159f * u) * high.High(low.Low(noise.Next()));
    }
}

std::vector<float> Step(PieceKind kind, int which) {
    const Voice v = VoiceOf(kind);
    auto out = Buffer(kind == PieceKind::Rook ? 0.32f : 0.2f);
    // The second foot sounds 12 % lower and, through its own seed, gets different noise, so two
    // steps in a row do not sound identical.
    const float pitch = which == 1 ? 1.0f : 0.88f;
    AddThump(out, 0.0f, v.thumpHz * pitch, kind == PieceKind::Rook ? 14.0f : 30.0f, 0.9f);
    AddNoiseBurst(out, 0.0f, v.brightness * pitch, 45.0f, 0.6f,
                  11u + static_cast<std::uint32_t>(which) * 7u);
    if (kind == PieceKind::Knight || kind == PieceKind::King)  // armour rattles on each step
        AddClang(out, 0.01f, 900.0f * pitch, 40.0f, 0.12f);
    Normalize(out, 0.7f);
    return out;
}

// Each weapon sound is a swish with the clash starting shortly before it ends: the pawn's swish
// lasts 0.25 s and its clang begins at 0.22 s. Moving a clash here means changing
// AttackImpactSeconds too, and a new buffer length must also go into Recipes.
std::vector<float> Attack(PieceKind kind) {
    std::vector<float> out;
    switch (kind) {
        case PieceKind::Pawn:
            out = Buffer(0.55f);
            AddSwish(out, 0.0f, 0.25f, 500.0f, 3000.0f, 0.8f, 3u);
            AddClang(out, 0.22f, 1250.0f, 14.0f, 0.5f);
            break;
        case PieceKind::Knight:
            out = Buffer(0.75f);
            AddSwish(out, 0.0f, 0.3f, 350.0f, 2500.0f, 0.9f, 5u);
            AddClang(out, 0.26f, 780.0f, 9.0f, 0.7f);
            AddThump(out, 0.26f, 90.0f, 20.0f, 0.4f);
            break;
        case PieceKind::King:
            out = Buffer(0.85f);
            AddSwish(out, 0.0f, 0.35f, 250.0f, 1800.0f, 0.9f, 7u);
            AddClang(out, 0.3f, 520.0f, 7.0f, 0.8f);
            AddThump(out, 0.3f, 70.0f, 12.0f, 0.6f);
            break;
        case PieceKind::Queen: {
            out = Buffer(0.7f);
            float phase = 0.0f;
            for (std::size_t i = 0; i < out.size(); ++i) {  // a falling magic zap
                const float t = static_cast<float>(i) / kRate;
                const float hz = 300.0f + 1400.0f * std::exp(-t * 6.0f);
                phase += hz / kRate;
                const float fm = std::sin(kTwoPi * phase * 2.01f) * 2.0f;
                // This assigns rather than adds, so it has to run before AddSwish layers its noise
                // on top.
                out[i] = 0.5f * std::exp(-t * 4.0f) * std::sin(kTwoPi * phase + fm);
            }
            AddSwish(out, 0.0f, 0.2f, 1500.0f, 5000.0f, 0.4f, 9u);
            break;
        }
        case PieceKind::Rook:
            out = Buffer(0.9f);
            AddThump(out, 0.12f, 45.0f, 6.0f, 1.0f);
            AddNoiseBurst(out, 0.12f, 300.0f, 5.0f, 1.0f, 13u);
            AddNoiseBurst(out, 0.2f, 1500.0f, 12.0f, 0.3f, 17u, 400.0f);
            break;
        case PieceKind::Bishop:
            // Recipes registers no Attack for the bishop, so this is reached only by a direct
            // call.
            throw std::out_of_range("the bishop attacks by its throw");
    }
    Normalize(out, 0.8f);
    return out;
}

std::vector<float> Death(PieceKind kind) {
    const Voice v = VoiceOf(kind);
    auto out = Buffer(kind == PieceKind::Rook ? 1.5f : 1.2f);
    if (kind == PieceKind::Rook) {
        // Crumbling stone: grains of filtered noise thinning out, a heavy fall at the end.
        Noise grain(21u);
        for (int g = 0; g < 60; ++g) {
            // Grains are spaced 0.02 s apart and shifted by up to 0.02 s either way. The first can
            // land before zero, hence the clamp below. Loudness falls as they go: grain 30 comes
            // near 0.6 s with gain 0.3 * (1 - 30/80) = 0.19.
            const float at = 1.2f * static_cast<float>(g) / 60.0f + 0.02f * grain.Next();
            AddNoiseBurst(out, std::max(0.0f, at), 400.0f + 300.0f * grain.Next(), 40.0f,
                          0.3f * (1.0f - static_cast<float>(g) / 80.0f),
                          100u + static_cast<std::uint32_t>(g));
        }
        AddThump(out, 1.05f, 40.0f, 6.0f, 1.0f);
    } else {
        // A groan: a sawtooth voice through a soft filter, sliding down, with a tremble.
        OnePole formant;
        formant.SetCutoff(v.voiceHz * 4.0f, kRate);
        float phase = 0.0f;
        // Matches the envelope below, 0.6 s held plus 0.2 s release, so the voice has faded out
        // before the body falls at 0.85 s.
        const std::size_t voiceEnd = static_cast<std::size_t>(0.8f * kRate);
        for (std::size_t i = 0; i < voiceEnd && i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // The pitch slides down to 64 % by 0.8 s, taking the pawn's 250 Hz to 160 Hz, with a 2
            // % wobble six times a second.
            const float hz =
                v.voiceHz * (1.0f - 0.45f * t) * (1.0f + 0.02f * std::sin(kTwoPi * 6.0f * t));
            phase += hz / kRate;
            out[i] = 0.5f * Adsr(t, 0.6f, 0.03f, 0.2f, 0.7f, 0.2f) *
                     formant.Low(Oscillator(Wave::Saw, phase));
        }
        AddThump(out, 0.85f, v.thumpHz * 0.7f, 10.0f, 0.7f);
        AddNoiseBurst(out, 0.85f, 900.0f, 25.0f, 0.4f, 23u);
        if (kind == PieceKind::Knight || kind == PieceKind::King)
            AddClang(out, 0.86f, 600.0f, 10.0f, 0.3f);
    }
    Normalize(out, 0.8f);
    return out;
}

std::vector<float> BishopThrow() {
    auto out = Buffer(0.8f);
    AddSwish(out, 0.0f, 0.45f, 300.0f, 4000.0f, 0.8f, 31u);
    const float partials[] = {1318.5f, 1975.5f, 2637.0f};  // a bright chord as the spell leaves
    // The chord enters at 0.15 s, while the swish is still rising, and t restarts there so that
    // its sines begin at zero.
    for (std::size_t i = static_cast<std::size_t>(0.15f * kRate); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - 0.15f;
        float s = 0.0f;
        for (float hz : partials)
            s += std::sin(kTwoPi * hz * t);
        out[i] += 0.15f * s * std::exp(-t * 5.0f) * (0.7f + 0.3f * std::sin(kTwoPi * 12.0f * t));
    }
    Normalize(out, 0.75f);
    return out;
}

// The length is stored beside the maker so that SoundLength can answer without rendering; it must
// equal the length of the buffer that make returns.
struct Recipe {
    float seconds;
    std::function<std::vector<float>()> make;
};

const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = [] {
        std::map<std::string, Recipe> r;
        for (PieceKind kind : kAllPieceKinds) {
            const CharacterSoundNames n = SoundNamesFor(kind);
            const float stepSeconds = kind == PieceKind::Rook ? 0.32f : 0.2f;
            r[n.firstStep] = {stepSeconds, [kind] { return Step(kind, 1); }};
            r[n.secondStep] = {stepSeconds, [kind] { return Step(kind, 2); }};
            r[n.death] = {kind == PieceKind::Rook ? 1.5f : 1.2f, [kind] { return Death(kind); }};
            // The bishop's attack name is bishop_throw, which is registered once after the loop.
            if (kind != PieceKind::Bishop) {
                static const std::map<PieceKind, float> attackSeconds{{PieceKind::Pawn, 0.55f},
                                                                      {PieceKind::Knight, 0.75f},
                                                                      {PieceKind::Rook, 0.9f},
                                                                      {PieceKind::Queen, 0.7f},
                                                                      {PieceKind::King, 0.85f}};
                // at() throws for a kind missing from the table above, which would make building
                // the recipes fail and with it every lookup.
                r[n.attack] = {attackSeconds.at(kind), [kind] { return Attack(kind); }};
            }
        }
        r["bishop_throw"] = {0.8f, BishopThrow};
        return r;
    }();
    return recipes;
}

// The reference stays valid because the table is static and never changes once built.
const Recipe& Find(const std::string& name) {
    const auto& recipes = Recipes();
    const auto it = recipes.find(name);
    if (it == recipes.end())
        throw std::out_of_range("no sound named \"" + name + "\"");
    return it->second;
}

}  // namespace

// Pawn, knight, king and rook repeat the start time of the clang or thump in Attack. The queen's
// zap starts at once at full strength, so her 0.05 s marks no separate layer.
float AttackImpactSeconds(PieceKind kind) {
    switch (kind) {  // where Attack() puts its clash, thud or zap
        case PieceKind::Pawn:
            return 0.22f;
        case PieceKind::Knight:
            return 0.26f;
        case PieceKind::King:
            return 0.3f;
        case PieceKind::Rook:
            return 0.12f;
        case PieceKind::Queen:
            return 0.05f;
        case PieceKind::Bishop:
            break;
    }
    return 0.0f;
}

// Recipes takes its keys from here, so names obtained through this function match the table.
CharacterSoundNames SoundNamesFor(PieceKind kind) {
    const std::string k = Lower(PieceKindName(kind));
    return {k + "_step1", k + "_step2", kind == PieceKind::Bishop ? "bishop_throw" : k + "_attack",
            k + "_death"};
}

// The names come out in alphabetical order, since they are copied from a std::map.
const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, recipe] : Recipes())
            n.push_back(name);
        return n;
    }();
    return names;
}

float SoundLength(const std::string& name) {
    return Find(name).seconds;
}

Platform::AudioClip BuildSound(const std::string& name) {
    return MakeClip(name, kEffectSampleRate, Find(name).make());
}

}  // namespace Content
