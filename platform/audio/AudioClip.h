#pragma once
// A sound as PCM samples made by our own synthesizer. Float samples in [-1, 1], interleaved.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class AudioClip {
  public:
    std::string name;
    int sampleRate = 44100;
    int channels = 1;  // 1 mono, 2 stereo (interleaved L R)
    std::vector<float> samples;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
    // Length in seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
