#pragma once
// A character rig: bones in parent-before-child order with their bind pose, and the pose an
// animation clip produces for it. Skinned meshes index these bones.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

struct BoneTransform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 Matrix() const;
    static BoneTransform Lerp(const BoneTransform& a, const BoneTransform& b, float t);
};

struct Bone {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for the root; always below this bone's index
    BoneTransform bind;  // local transform relative to the parent in the bind pose
};

class Skeleton {
  public:
    std::vector<Bone> bones;

    int Find(const std::string& boneName) const;
    // Model-space matrices of the bind pose and their inverses (computed on demand by Finish()).
    void Finish();
    const std::vector<glm::mat4>& InverseBind() const { return inverseBind; }

  private:
    std::vector<glm::mat4> inverseBind;
};

using SkeletonPtr = std::shared_ptr<const Skeleton>;

// The state of every bone at one moment: local transforms, then model-space and skinning matrices.
struct Pose {
    std::vector<BoneTransform> local;
    std::vector<glm::mat4> model;     // bone to model space
    std::vector<glm::mat4> skinning;  // model * inverse bind: what the GPU multiplies vertices by

    void Reset(const Skeleton& skeleton);   // bind pose
    void Finish(const Skeleton& skeleton);  // local -> model -> skinning
};

}  // namespace Platform
