#pragma once
// The building blocks of our sound synthesis: oscillators, envelopes, filters and noise.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Content {

inline constexpr float kTwoPi = 6.28318530718f;

enum class Wave { Sine, Triangle, Saw, Square };

// sin(2 pi p) for p in [0, 1) by a refined parabola: within 0.1 %, and several times cheaper
// than std::sin, which matters when a track renders millions of oscillator samples.
inline float FastSine(float p) {
    const float x = 2.0f * p - 1.0f;  // [-1, 1), sin(2 pi p) = -sin(pi x)
    const float y = 4.0f * x * (1.0f - std::abs(x));
    return -(0.225f * (y * std::abs(y) - y) + y);
}

// The fractional part of a non-negative phase; cheaper than std::floor where the target has no
// rounding instruction, which matters in loops over millions of samples.
inline float WrapPhase(float phase) {
    return phase - static_cast<float>(static_cast<long long>(phase));
}

// One period of a waveform; `phase` in cycles (any non-negative value, wrapped).
inline float Oscillator(Wave wave, float phase) {
    const float p = WrapPhase(phase);
    switch (wave) {
        case Wave::Sine:
            return FastSine(p);
        case Wave::Triangle:
            return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Wave::Saw:
            return 2.0f * p - 1.0f;
        case Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
    }
    return 0.0f;
}

// Deterministic white noise.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) * (2.0f / 4294967296.0f) - 1.0f;
    }

  private:
    std::uint32_t state;
};

// One-pole low-pass filter; the high-pass is the input minus the low-pass.
class OnePole {
  public:
    void SetCutoff(float hz, float sampleRate) { a = 1.0f - std::exp(-kTwoPi * hz / sampleRate); }
    float Low(float x) { return z += a * (x - z); }
    float High(float x) { return x - Low(x); }

  private:
    float a = 1.0f, z = 0.0f;
};

// Attack-decay-sustain-release envelope of a note held for `held` seconds, at time `t`.
inline float Adsr(float t, float held, float attack, float decay, float sustain, float release) {
    if (t < 0.0f)
        return 0.0f;
    float level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else
        level = sustain;
    if (t > held) {
        const float r = (t - held) / release;
        level *= r < 1.0f ? 1.0f - r : 0.0f;
    }
    return level;
}

inline float MidiToHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

// Scales the samples so the loudest one is `peak`.
void Normalize(std::vector<float>& samples, float peak);

Platform::AudioClip MakeClip(std::string name, int sampleRate, std::vector<float> samples);

}  // namespace Content
