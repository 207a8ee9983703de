/*
 * Holds the body measurements of each kind and builds the shared bone layout from them. BuildRig
 * stores each bone's position relative to its parent, and BindPosition adds these up again into
 * model space for code that places geometry on the rig.
 */
#include "content/characters/Rigs.h"

#include <array>

namespace Content {

// Rows are indexed by the value of PieceKind, so their order must match the enum; a value past the
// end throws std::out_of_range.
const Proportions& KindProportions(PieceKind kind) {
    //                                  thigh shin  torso neck  head  shld  hip   uArm  fArm  limb
    //                                  girth
    static const std::array<Proportions, kPieceKindCount> table{{
        {0.55f, 0.55f, 1.05f, 0.15f, 0.36f, 0.42f, 0.18f, 0.48f, 0.48f, 0.10f, 0.32f},  // pawn
        {0.65f, 0.65f, 1.20f, 0.18f, 0.36f, 0.52f, 0.22f, 0.55f, 0.55f, 0.13f, 0.40f},  // knight
        {0.65f, 0.65f, 1.25f, 0.17f, 0.36f, 0.45f, 0.20f, 0.55f, 0.52f, 0.11f, 0.36f},  // bishop
        {0.55f, 0.55f, 1.45f, 0.10f, 0.42f, 0.78f, 0.32f, 0.62f, 0.62f, 0.22f, 0.62f},  // rook
        {0.72f, 0.72f, 1.25f, 0.20f, 0.34f, 0.42f, 0.19f, 0.55f, 0.52f, 0.10f, 0.32f},  // queen
        {0.72f, 0.72f, 1.42f, 0.18f, 0.38f, 0.52f, 0.22f, 0.58f, 0.55f, 0.13f, 0.42f},  // king
    }};
    return table.at(static_cast<std::size_t>(kind));
}

Platform::Skeleton BuildRig(PieceKind kind) {
    const Proportions& p = KindProportions(kind);
    Platform::Skeleton skeleton;
    skeleton.bones.resize(kRigBoneCount);
    // `position` is relative to the parent bone. Hips at thigh plus shin put the soles at y = 0,
    // and the steps 0.3, 0.35 and 0.35 from hips to neck add up to one torso.
    auto set = [&](int bone, const char* name, int parent, glm::vec3 position) {
        skeleton.bones[bone].name = name;
        skeleton.bones[bone].parent = parent;
        skeleton.bones[bone].bind.position = position;
    };
    set(kRoot, "root", -1, {0, 0, 0});
    set(kHips, "hips", kRoot, {0, p.thigh + p.shin, 0});
    set(kSpine, "spine", kHips, {0, p.torso * 0.3f, 0});
    set(kChest, "chest", kSpine, {0, p.torso * 0.35f, 0});
    set(kNeck, "neck", kChest, {0, p.torso * 0.35f, 0});
    set(kHead, "head", kNeck, {0, p.neck, 0});
    set(kUpperArmL, "upperArm.L", kChest, {-p.shoulder, p.torso * 0.3f, 0});
    set(kForeArmL, "foreArm.L", kUpperArmL, {0, -p.upperArm, 0});
    set(kUpperArmR, "upperArm.R", kChest, {p.shoulder, p.torso * 0.3f, 0});
    set(kForeArmR, "foreArm.R", kUpperArmR, {0, -p.upperArm, 0});
    set(kThighL, "thigh.L", kHips, {-p.hip, 0, 0});
    set(kShinL, "shin.L", kThighL, {0, -p.thigh, 0});
    set(kThighR, "thigh.R", kHips, {p.hip, 0, 0});
    set(kShinR, "shin.R", kThighR, {0, -p.thigh, 0});
    // Called once every bone has its parent and position.
    skeleton.Finish();
    return skeleton;
}

glm::vec3 BindPosition(const Platform::Skeleton& skeleton, int bone) {
    glm::vec3 position(0.0f);
    // Walks up until the root's parent, -1. The pawn's head comes to 1.10 + 1.05 + 0.15 = 2.30.
    for (int b = bone; b >= 0; b = skeleton.bones[b].parent)
        position += skeleton.bones[b].bind.position;
    return position;  // the rig's bind pose has no rotations
}

}  // namespace Content
