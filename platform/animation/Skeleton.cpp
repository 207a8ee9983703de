/*
 * Turns keyframes into the matrices that skinned vertices are multiplied by. Skeleton::Finish has
 * to run after the bones are filled in, since it makes the inverse bind matrices. A pose is then
 * sized by Reset, its local transforms are overwritten by AnimationClip::Sample, and Pose::Finish
 * derives the model and skinning matrices from them.
 */
#include "platform/animation/Skeleton.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/AnimationClip.h"

namespace Platform {

// A point is scaled first, then rotated, then moved, all relative to the parent bone.
glm::mat4 BoneTransform::Matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

BoneTransform BoneTransform::Lerp(const BoneTransform& a, const BoneTransform& b, float t) {
    BoneTransform r;
    r.position = glm::mix(a.position, b.position, t);
    r.rotation = glm::slerp(a.rotation, b.rotation, t);
    r.scale = glm::mix(a.scale, b.scale, t);
    return r;
}

int Skeleton::Find(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName)
            return static_cast<int>(i);
    return -1;
}

// One forward pass is enough because a parent's index is below its child's, so model[parent] is
// already computed.
void Skeleton::Finish() {
    std::vector<glm::mat4> model(bones.size());
    inverseBind.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const glm::mat4 local = bones[i].bind.Matrix();
        model[i] = bones[i].parent >= 0 ? model[bones[i].parent] * local : local;
        inverseBind[i] = glm::inverse(model[i]);
    }
}

void Pose::Reset(const Skeleton& skeleton) {
    local.resize(skeleton.bones.size());
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i)
        local[i] = skeleton.bones[i].bind;
    Finish(skeleton);
}

// In the bind pose each model matrix cancels its inverse bind matrix and vertices stay where they
// were modelled. A skeleton without inverse matrices falls back to the plain model matrix.
void Pose::Finish(const Skeleton& skeleton) {
    const std::size_t n = skeleton.bones.size();
    model.resize(n);
    skinning.resize(n);
    const auto& inverseBind = skeleton.InverseBind();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::mat4 m = local[i].Matrix();
        const int parent = skeleton.bones[i].parent;
        model[i] = parent >= 0 ? model[parent] * m : m;
        skinning[i] = i < inverseBind.size() ? model[i] * inverseBind[i] : model[i];
    }
}

// Writes local transforms only, so Pose::Finish must follow. Bones without a usable track keep
// their previous values.
void AnimationClip::Sample(float time, Pose& pose) const {
    for (const BoneTrack& track : tracks) {
        if (track.keys.empty() || track.bone < 0 ||
            static_cast<std::size_t>(track.bone) >= pose.local.size())
            continue;
        const auto& keys = track.keys;
        BoneTransform& out = pose.local[track.bone];
        if (time <= keys.front().time) {
            out = keys.front().transform;
            continue;
        }
        if (time >= keys.back().time) {
            out = keys.back().transform;
            continue;
        }
        // First key after `time`; keys are few per track, so a binary search is plenty.
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float t, const Keyframe& k) { return t < k.time; });
        // The checks above put time strictly between the first and last key, so a previous key
        // exists. Keys at 0 and 0.5 with time 0.2 give t = 0.4.
        const auto prev = next - 1;
        const float span = next->time - prev->time;
        const float t = span > 0.0f ? (time - prev->time) / span : 0.0f;
        out = BoneTransform::Lerp(prev->transform, next->transform, t);
    }
}

bool AnimationClip::HasEvent(const std::string& functionName) const {
    return std::any_of(events.begin(), events.end(),
                       [&](const AnimationEvent& e) { return e.functionName == functionName; });
}

}  // namespace Platform
