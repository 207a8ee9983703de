/*
 * Finishes a synthesized sound: one function scales samples to a chosen peak, the other moves them
 * into a mono clip.
 */
#include "content/audio/Synth.h"

#include <algorithm>

namespace Content {

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // Empty or silent buffers stay unchanged, which avoids dividing by zero.
    if (loudest <= 0.0f)
        return;
    const float gain = peak / loudest;
    for (float& s : samples)
        s *= gain;
}

Platform::AudioClip MakeClip(std::string name, int sampleRate, std::vector<float> samples) {
    Platform::AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.channels = 1;
    clip.samples = std::move(samples);
    return clip;
}

}  // namespace Content
