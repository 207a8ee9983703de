#pragma once
// The characters' skeletons: one small rig of fourteen bones shared by every kind, with the
// proportions of each kind (a stocky rook, a slight pawn, a tall queen). Characters stand with
// their feet at y = 0 and face +z; in the scenes' left-handed view +x is their right, so the
// ".R" bones lie on the +x side.
#include "content/PieceKinds.h"
#include "platform/animation/Skeleton.h"

namespace Content {

enum RigBone : int {
    kRoot = 0,
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kUpperArmL,
    kForeArmL,
    kUpperArmR,
    kForeArmR,
    kThighL,
    kShinL,
    kThighR,
    kShinR,
    kRigBoneCount
};

struct Proportions {
    float thigh, shin;  // leg segments
    float torso;        // hips to the base of the neck
    float neck, headRadius;
    float shoulder, hip;  // half widths
    float upperArm, foreArm;
    float limb;   // limb radius
    float girth;  // torso radius
};

const Proportions& KindProportions(PieceKind kind);
Platform::Skeleton BuildRig(PieceKind kind);

// Model-space position of a bone in the bind pose.
glm::vec3 BindPosition(const Platform::Skeleton& skeleton, int bone);

}  // namespace Content
