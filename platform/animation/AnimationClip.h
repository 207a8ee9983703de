#pragma once
// An animation clip: key frames per bone and marked times ("events") that call a named operation
// of a component on the animated object.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Skeleton.h"

namespace Platform {

struct Keyframe {
    float time = 0.0f;
    BoneTransform transform;
};

struct BoneTrack {
    int bone = 0;
    std::vector<Keyframe> keys;  // ascending time
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

class AnimationClip {
  public:
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  // ascending time

    // Writes the local transforms of the bones this clip animates at `time` (already wrapped or
    // clamped by the caller); bones without a track keep what `pose` holds.
    void Sample(float time, Pose& pose) const;
    bool HasEvent(const std::string& functionName) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace Platform
