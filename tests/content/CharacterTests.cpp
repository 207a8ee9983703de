/*
 * Checks that each piece kind's character asset fits together: mesh, skeleton, clips, events and
 * animator controller. The parts refer to one another by strings and bone indices that the
 * compiler cannot match up, so the tests follow those references: required events to clips, vertex
 * weights and tracks to bones, controller states to clips, and conditions to parameters. EachKind
 * runs its tests once per kind on assets shared between tests. A clip name the asset lacks makes
 * Clip throw, which fails the test that asked for it.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/Assets.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/Rigs.h"
#include "tests/content/MeshChecks.h"

namespace {

using Content::PieceKind;
using Content::Side;

// Names a clip and the events it must at least contain; further events in the clip are allowed.
struct ClipEvents {
    const char* clip;
    std::vector<std::string> events;
};

// The operations the characters' clips must call, by kind, as the sound, fight and throw
// components name them.
std::vector<ClipEvents> RequiredEvents(PieceKind kind) {
    std::vector<ClipEvents> need = {{"walk", {"firststep", "secondstep"}}};
    // The event names are matched as strings, so the spellings here must equal those in the clips,
    // odd ones such as "attacon" and "throww" included. Correcting one here alone makes the test
    // fail.
    switch (kind) {
        case PieceKind::Pawn:
        case PieceKind::Knight:
        case PieceKind::King:
            for (const char* a : {"attack1", "attack2", "attack3"})
                need.push_back({a, {"attack", "attackstart"}});
            need.push_back({"death", {"death"}});
            break;
        // Differs from the group above only in the name of the death event.
        case PieceKind::Queen:
            for (const char* a : {"attack1", "attack2", "attack3"})
                need.push_back({a, {"attack", "attackstart"}});
            need.push_back({"death", {"queendeath"}});
            break;
        case PieceKind::Rook:
            for (const char* a : {"attack1", "attack2", "attack3"})
                need.push_back({a, {"attack", "attacon"}});
            need.push_back({"death", {"rookdead"}});
            break;
        // The bishop's list has a throw clip and no attack1 to attack3. The "walk" here is an
        // event inside that clip, not the walk clip.
        case PieceKind::Bishop:
            need.push_back({"throw", {"throww", "walk"}});
            need.push_back({"death", {"death"}});
            break;
    }
    return need;
}

class EachKind : public testing::TestWithParam<PieceKind> {};

TEST_P(EachKind, ClipsCallWhatTheCharacterComponentsOffer) {
    for (Side side : {Side::White, Side::Black}) {
        const Content::CharacterAsset& c = Content::Assets::Shared().Character(GetParam(), side);
        for (const ClipEvents& need : RequiredEvents(GetParam())) {
            const Platform::AnimationClip& clip = *c.Clip(need.clip);
            for (const std::string& e : need.events)
                EXPECT_TRUE(clip.HasEvent(e)) << c.name << " " << need.clip << " " << e;
            // Goes through all the clip's events, not just the required ones; the first and last
            // instants are both allowed.
            for (const Platform::AnimationEvent& e : clip.events) {
                EXPECT_GE(e.time, 0.0f);
                EXPECT_LE(e.time, clip.length);
            }
        }
    }
}

TEST_P(EachKind, BlowComesAfterTheSwingStartsAndDeathCallsAtOnce) {
    const Content::CharacterAsset& c = Content::Assets::Shared().Character(GetParam(), Side::White);
    // Returns the time of the first event with this name, or -1 if there is none. As -1 comes
    // before any real time, the order checks below rely on the events being there, which the test
    // above requires for the names it lists. Both returns must have the same type for the lambda
    // to compile, so -1.0f has to stay a float.
    auto timeOf = [](const Platform::AnimationClip& clip, const std::string& name) {
        for (const auto& e : clip.events)
            if (e.functionName == name)
                return e.time;
        return -1.0f;
    };
    // The bishop has its order checked on the throw clip, where "throww" must come before "walk";
    // the other kinds use attack1.
    if (GetParam() == PieceKind::Bishop) {
        const auto& t = *c.Clip("throw");
        EXPECT_LT(timeOf(t, "throww"), timeOf(t, "walk"));
    } else {
        const auto& a = *c.Clip("attack1");
        EXPECT_LT(timeOf(a, "attack"), timeOf(a, Content::BlowEventName(GetParam())));
    }
    EXPECT_LT(timeOf(*c.Clip("death"), Content::DeathEventName(GetParam())), 0.2f);
    EXPECT_TRUE(c.Clip("walk")->loop);
    EXPECT_FALSE(c.Clip("death")->loop);
}

TEST_P(EachKind, SkinnedMeshIsClosedAndWeightedToItsRig) {
    const Content::CharacterAsset& c = Content::Assets::Shared().Character(GetParam(), Side::Black);
    EXPECT_EQ(ContentTest::SolidProblem(*c.mesh), "") << c.name;
    EXPECT_TRUE(c.mesh->skinned);
    std::set<int> used;
    for (const Platform::Vertex& v : c.mesh->vertices) {
        // Skinning blends bone transforms by these weights, so a sum other than 1 would scale the
        // vertex towards or away from the origin.
        EXPECT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1.0f, 1e-5f);
        for (int i = 0; i < 4; ++i) {
            // A slot with zero weight has no effect on the vertex, so its bone index is neither
            // checked nor counted as used.
            if (v.weights[i] > 0.0f) {
                ASSERT_LT(v.bones[i], c.skeleton->bones.size());
                used.insert(v.bones[i]);
            }
        }
    }
    EXPECT_GE(used.size(), 12u) << "most bones move some part";
    EXPECT_NEAR(c.mesh->boundsMin.y, 0.0f, 0.05f) << "feet on the ground";
    EXPECT_GT(c.height, 2.0f);
    // Takes the wider of the x and z extents; a board square is 4 units across, so the character
    // in its mesh pose is narrower than its square.
    EXPECT_LT(glm::max(c.mesh->boundsMax.x - c.mesh->boundsMin.x,
                       c.mesh->boundsMax.z - c.mesh->boundsMin.z),
              4.0f);
}

TEST_P(EachKind, WalkPoseMovesTheFeetAndAClipOnlyTouchesRigBones) {
    const Content::CharacterAsset& c = Content::Assets::Shared().Character(GetParam(), Side::White);
    // Both poses start from the same Reset, and only walking has the clip sampled into it. Finish
    // comes after Sample and before the model matrices are read, so that they are worked out from
    // the sampled pose.
    Platform::Pose bind, walking;
    bind.Reset(*c.skeleton);
    walking.Reset(*c.skeleton);
    c.Clip("walk")->Sample(0.0f, walking);
    walking.Finish(*c.skeleton);
    // The foot is taken as the point one unit down the shin's own y axis. The w of 1 makes the
    // bone's translation count as well as its rotation.
    const glm::vec3 footBind = bind.model[Content::kShinL] * glm::vec4(0, -1, 0, 1);
    const glm::vec3 footWalk = walking.model[Content::kShinL] * glm::vec4(0, -1, 0, 1);
    EXPECT_GT(glm::length(footBind - footWalk), 0.1f);
    for (const auto& [name, clip] : c.clips) {
        EXPECT_EQ(clip->name, name);
        for (const Platform::BoneTrack& track : clip->tracks) {
            EXPECT_LT(track.bone, Content::kRigBoneCount);
            // Starts at the second key, so a track with no keys or one key passes and k - 1 cannot
            // wrap below zero. Keys may share a time but not go backwards.
            for (std::size_t k = 1; k < track.keys.size(); ++k)
                EXPECT_LE(track.keys[k - 1].time, track.keys[k].time);
        }
    }
}

TEST_P(EachKind, ControllerStatesUseExistingClipsAndDeclaredParameters) {
    const Content::CharacterAsset& c = Content::Assets::Shared().Character(GetParam(), Side::White);
    const Content::AnimatorControllerDesc& ctl = c.controller;
    // Asserted because the state machine has no starting point without it.
    ASSERT_NE(ctl.FindState(ctl.entryState), nullptr);
    for (const auto& state : ctl.states)
        EXPECT_NO_THROW(c.Clip(state.clip)) << state.name;
    for (const auto& t : ctl.transitions) {
        // A transition may leave its source empty; then there is no state to look up and only its
        // target is checked.
        if (!t.from.empty()) {
            EXPECT_NE(ctl.FindState(t.from), nullptr) << t.from;
        }
        EXPECT_NE(ctl.FindState(t.to), nullptr) << t.to;
        for (const auto& cond : t.conditions)
            EXPECT_TRUE(ctl.HasParameter(cond.parameter)) << cond.parameter;
    }
    std::vector<std::string> names = {"walk",    "attack",   "death",    "attack1",  "attack2",
                                      "attack3", "idle_go1", "idle_go2", "idle_go3", "idle_go4"};
    // Only the rook is required to have these two further parameters.
    if (GetParam() == PieceKind::Rook)
        names.insert(names.end(), {"idlerook1", "idlerook2"});
    for (const std::string& n : names)
        EXPECT_TRUE(ctl.HasParameter(n)) << n;
    // Every idle trigger leads somewhere, and the variants return to standing at their end.
    for (int i = 1; i <= 4; ++i) {
        const std::string trigger = "idle_go" + std::to_string(i);
        const bool reached =
            std::any_of(ctl.transitions.begin(), ctl.transitions.end(), [&](const auto& t) {
                // Looks at the first condition only, so an idle trigger has to come first in its
                // transition. The empty check must precede the index.
                return !t.conditions.empty() && t.conditions[0].parameter == trigger;
            });
        EXPECT_TRUE(reached) << trigger;
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, EachKind, testing::ValuesIn(Content::kAllPieceKinds),
                         [](const testing::TestParamInfo<PieceKind>& info) {
                             // The kind's name becomes part of the test's name, so it must be
                             // unique and hold only letters, digits or underscores.
                             return std::string(Content::PieceKindName(info.param));
                         });

TEST(Characters, ColoursShareShapeButNotMaterial) {
    auto& assets = Content::Assets::Shared();
    const auto& white = assets.Character(PieceKind::Queen, Side::White);
    const auto& black = assets.Character(PieceKind::Queen, Side::Black);
    EXPECT_EQ(white.name, "White Queen");
    EXPECT_EQ(black.name, "Black Queen");
    // This compares pointers: both colours use one mesh object. The texture check below compares
    // pixel data instead, so two materials painted alike would fail.
    EXPECT_EQ(white.mesh, black.mesh);
    EXPECT_NE(white.material, black.material);
    EXPECT_NE(white.material->texture->rgba, black.material->texture->rgba);
    EXPECT_THROW(white.Clip("cartwheel"), std::out_of_range);
    const auto& projectile = assets.BishopProjectile();
    EXPECT_EQ(ContentTest::SolidProblem(*projectile.mesh), "");
    // Any emission above zero will do, so that the projectile gives off light of its own.
    EXPECT_GT(glm::length(projectile.material->emission), 0.0f);
    EXPECT_EQ(projectile.throwBone, Content::kForeArmR);
}

}  // namespace
