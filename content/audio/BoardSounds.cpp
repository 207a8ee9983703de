/*
 * Synthesizes short effects by name and caches them. Render picks a recipe, makes a silent buffer
 * and lets the knock and bell voices add themselves to it at their start times, then levels the
 * mix. BoardSound keeps the finished clips in a map under a mutex that is held during rendering,
 * so a sound is not rendered twice at once.
 */
#include "content/audio/BoardSounds.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "content/audio/Sounds.h"
#include "content/audio/Synth.h"

namespace Content {

namespace {

constexpr float kRate = static_cast<float>(kEffectSampleRate);

// Filled with zeros because the voices add to what is there. A fraction of a sample is cut off.
std::vector<float> Buffer(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

// A hollow wooden knock: a short low body with a bright click on top.
void AddKnock(std::vector<float>& out, float start, float hz, float gain, std::uint32_t seed) {
    Noise noise(seed);
    OnePole click;
    click.SetCutoff(4000.0f, kRate);
    // Runs from the start time to the end of the buffer; a start beyond the end adds nothing.
    for (std::size_t i = static_cast<std::size_t>(start * kRate); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        // The overtone lies at 2.7 times the base, not at a whole multiple, which keeps the knock
        // from sounding like a clear note. At 190 Hz it is 513 Hz, and it fades faster than the
        // base.
        const float body = std::sin(kTwoPi * hz * t) * std::exp(-t * 38.0f) +
                           0.5f * std::sin(kTwoPi * hz * 2.7f * t) * std::exp(-t * 60.0f);
        const float tick = click.Low(noise.Next()) * std::exp(-t * 160.0f);
        out[i] += gain * (body + 1.6f * tick);
    }
}

void AddBell(std::vector<float>& out, float start, float hz, float length, float gain) {
    for (std::size_t i = static_cast<std::size_t>(start * kRate); i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate - start;
        if (t > length)
            break;
        // The second factor ramps up over the first 2.5 ms (1 / 400 s), so the bell does not start
        // with a click. The first has fallen to about 0.05 after 0.6 seconds.
        const float envelope = std::exp(-t * 5.0f) * std::min(1.0f, t * 400.0f);
        out[i] += gain * envelope *
                  (std::sin(kTwoPi * hz * t) + 0.35f * std::sin(kTwoPi * hz * 2.0f * t) +
                   0.15f * std::sin(kTwoPi * hz * 3.01f * t));
    }
}

std::vector<float> Render(const std::string& name) {
    std::vector<float> out;
    if (name == "board_move") {
        out = Buffer(0.25f);
        AddKnock(out, 0.0f, 190.0f, 0.9f, 17u);
    } else if (name == "board_capture") {
        out = Buffer(0.35f);
        AddKnock(out, 0.0f, 230.0f, 0.9f, 23u);
        AddKnock(out, 0.05f, 150.0f, 0.7f, 29u);
    } else if (name == "board_castle") {
        out = Buffer(0.45f);
        AddKnock(out, 0.0f, 180.0f, 0.85f, 31u);
        AddKnock(out, 0.16f, 200.0f, 0.8f, 37u);
    } else if (name == "board_check") {
        out = Buffer(0.6f);
        AddBell(out, 0.0f, MidiToHz(81.0f), 0.6f, 0.5f);
        // Starts at 0.09 and lasts 0.5 seconds, so it ends at 0.59, just inside the buffer.
        AddBell(out, 0.09f, MidiToHz(76.0f), 0.5f, 0.45f);
    } else if (name == "board_end") {
        out = Buffer(1.4f);
        // MIDI notes G, C, E and G, rising. The last starts at 0.42 and is cut by the buffer's end
        // after 0.98 seconds, when its envelope is down to about 0.007.
        const float notes[] = {67.0f, 72.0f, 76.0f, 79.0f};
        for (int k = 0; k < 4; ++k)
            AddBell(out, 0.14f * static_cast<float>(k), MidiToHz(notes[k]), 1.2f, 0.4f);
    } else {
        throw std::out_of_range("no board sound named " + name);
    }
    // Done after mixing, because overlapping voices add up.
    Normalize(out, 0.7f);
    return out;
}

}  // namespace

const std::vector<std::string>& BoardSoundNames() {
    static const std::vector<std::string> names = {"board_move", "board_capture", "board_castle",
                                                   "board_check", "board_end"};
    return names;
}

Platform::AudioClipPtr BoardSound(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, Platform::AudioClipPtr> made;
    const std::lock_guard lock(mutex);
    // This inserts an empty entry for a new name, which is why a failure below has to remove it.
    Platform::AudioClipPtr& slot = made[name];
    if (!slot) {
        try {
            slot = std::make_shared<const Platform::AudioClip>(
                MakeClip(name, kEffectSampleRate, Render(name)));
        } catch (...) {
            // slot refers into the erased entry and must not be used after this; the rethrow
            // leaves at once.
            made.erase(name);
            throw;
        }
    }
    return slot;
}

}  // namespace Content
