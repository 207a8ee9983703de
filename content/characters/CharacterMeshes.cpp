/*
 * Builds the skinned character meshes and the bishop's projectile from simple solids, and holds
 * each side's colours. BuildCharacterMesh picks a builder by kind; the builder places parts
 * through a Body, which looks up joint positions in the rig, ties each part to one bone, paints it
 * with a palette cell and merges it into the growing mesh. The torso is the exception: it is
 * weighted across three bones and appended directly. Parts are placed in model space in the bind
 * pose, so the rig and the proportions must belong to the same kind. Many neighbouring parts
 * overlap, which hides seams when a joint turns.
 */
#include "content/characters/CharacterMeshes.h"

#include <array>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/characters/Rigs.h"
#include "content/meshes/Extrude.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/MeshBuilder.h"

namespace Content {
namespace {

using glm::vec3;

glm::mat4 At(vec3 p) {
    return glm::translate(glm::mat4(1.0f), p);
}

// Collects parts into one skinned mesh.
class Body {
  public:
    explicit Body(const Platform::Skeleton& rig) : rig(rig) { mesh.skinned = true; }

    // The part is taken by value because its bone weights and UVs are overwritten before it is
    // merged. `transform` places it in model space, not relative to `bone`; callers add
    // Joint(bone) themselves.
    void Add(Platform::Mesh part, int bone, int colour,
             const glm::mat4& transform = glm::mat4(1.0f)) {
        BindToBone(part, bone);
        // Every vertex of the part gets the same UV, so the whole part samples one palette cell
        // and its own texture layout is lost.
        SetUniformUv(part, PaletteUv(colour));
        mesh.Append(part, transform);
    }
    vec3 Joint(int bone) const { return BindPosition(rig, bone); }

    // A capsule from `top` straight down by `length`.
    void Limb(int bone, int colour, vec3 top, float length, float radius) {
        // The profile runs from the bottom pole to the top pole. The lower cap lies inside
        // `length`, while the upper one rises above `top` and rounds off the joint: the pawn's
        // upper arm, length 0.48 and radius 0.10, spans from 0.10 above the shoulder joint to 0.48
        // below it.
        std::vector<ProfilePoint> profile;
        const int caps = 4;
        for (int i = 0; i <= caps; ++i) {
            const float a = glm::half_pi<float>() * static_cast<float>(i) / caps;
            profile.push_back(
                {i == 0 ? 0.0f : radius * std::sin(a), -length - radius * std::cos(a) + radius});
        }
        for (int i = 0; i <= caps; ++i) {
            const float a = glm::half_pi<float>() * static_cast<float>(i) / caps;
            // The last radius is set to zero outright because the cosine of a float half pi is not
            // exactly zero, which would leave a pinhole at the pole.
            profile.push_back({i == caps ? 0.0f : radius * std::cos(a), radius * std::sin(a)});
        }
        Add(Lathe(profile, 10), bone, colour, At(top));
    }

    // The scale is applied before the translation, so `squash` flattens the ball about its own
    // centre and leaves `centre` where it is.
    void Ball(int bone, int colour, vec3 centre, float radius, vec3 squash = vec3(1.0f)) {
        Add(Sphere(radius, 12, 8), bone, colour, glm::scale(At(centre), squash));
    }

    void Block(int bone, int colour, vec3 min, vec3 max,
               const glm::mat4& transform = glm::mat4(1.0f)) {
        Add(Box(min, max), bone, colour, transform);
    }

    // A lathed shape round the vertical axis through `base`.
    void Turned(int bone, int colour, vec3 base, const std::vector<ProfilePoint>& profile,
                int segments = 16) {
        Add(Lathe(profile, segments), bone, colour, At(base));
    }

    // Public because AddTorso appends a part with its own blended weights and BuildCharacterMesh
    // moves the finished mesh out.
    Platform::Mesh mesh;

  private:
    // Held by reference, so the rig must outlive the Body.
    const Platform::Skeleton& rig;
};

// The torso blends between hips, spine and chest by height so it bends with the spine.
void AddTorso(Body& body, const Proportions& p, int colour) {
    const vec3 hips = body.Joint(kHips);
    // The extra 0.05 lifts the top of the torso slightly past the base of the neck, so the neck
    // capsule starts inside it.
    const float h = p.torso + 0.05f, r = p.girth;
    Platform::Mesh torso = Lathe({{0.0f, -0.12f},
                                  {r * 0.85f, -0.1f},
                                  {r, h * 0.25f},
                                  {r * 0.92f, h * 0.55f},
                                  {r * 1.05f, h * 0.8f},
                                  {r * 0.7f, h},
                                  {0.0f, h + 0.02f}},
                                 14);
    SetUniformUv(torso, PaletteUv(colour));
    // The lathe's heights are measured from the hips, so the joint heights are made relative to
    // the hips before they are compared.
    const float spineY = body.Joint(kSpine).y - hips.y, chestY = body.Joint(kChest).y - hips.y;
    for (Platform::Vertex& v : torso.vertices) {
        const float y = v.position.y;
        // Below the spine joint a vertex blends from hips to spine, above it from spine to chest.
        // Both branches give the spine full weight at the joint itself, so the skin has no step
        // there. For the pawn the joints lie at 0.315 and 0.6825: the ring at 0.275 is 0.13 hips
        // and 0.87 spine, the ring at 0.605 is 0.21 spine and 0.79 chest. The clamps keep heights
        // outside the joints on a single bone.
        if (y < spineY) {
            const float t = glm::clamp(y / spineY, 0.0f, 1.0f);
            v.bones = {kHips, kSpine, 0, 0};
            v.weights = {1.0f - t, t, 0.0f, 0.0f};
        } else {
            const float t = glm::clamp((y - spineY) / (chestY - spineY), 0.0f, 1.0f);
            v.bones = {kSpine, kChest, 0, 0};
            v.weights = {1.0f - t, t, 0.0f, 0.0f};
        }
    }
    torso.skinned = true;
    // Appended directly, since Body::Add would replace the blended weights with a single bone.
    body.mesh.Append(torso, At(hips));
}

// Shared by every kind but the rook. `cloth` paints the torso and upper arms, `legs` the thighs,
// `boots` the shins and feet; forearms, hands, neck and head are skin.
void AddHumanoid(Body& body, const Proportions& p, int cloth, int legs, int boots) {
    AddTorso(body, p, cloth);
    const vec3 head = body.Joint(kHead);
    // The neck starts just above the head joint and ends 0.08 below the neck joint, so both ends
    // stay buried in the head and torso.
    body.Limb(kNeck, kSkin, body.Joint(kNeck) + vec3(0, p.neck + 0.02f, 0), p.neck + 0.1f,
              p.limb * 0.9f);
    body.Ball(kHead, kSkin, head + vec3(0, p.headRadius * 0.9f, 0), p.headRadius);
    for (float side : {1.0f, -1.0f}) {
        // The eye centres lie about 0.94 head radii from the centre of the head, so with a radius
        // of 0.12 they stand out of the face by about 0.06.
        const vec3 eye =
            head + vec3(side * p.headRadius * 0.38f, p.headRadius, p.headRadius * 0.85f);
        body.Ball(kHead, kEyes, eye, p.headRadius * 0.12f);
    }
    const int arms[2][2] = {{kUpperArmL, kForeArmL}, {kUpperArmR, kForeArmR}};
    const int legBones[2][2] = {{kThighL, kShinL}, {kThighR, kShinR}};
    for (int s = 0; s < 2; ++s) {
        body.Limb(arms[s][0], cloth, body.Joint(arms[s][0]), p.upperArm, p.limb);
        // The forearm stops one limb radius short of the wrist, where the hand ball takes over.
        // For the pawn it ends 0.38 below the elbow and the ball begins at 0.355, so the two
        // overlap.
        body.Limb(arms[s][1], kSkin, body.Joint(arms[s][1]), p.foreArm - p.limb, p.limb * 0.9f);
        body.Ball(arms[s][1], kSkin, body.Joint(arms[s][1]) - vec3(0, p.foreArm, 0),
                  p.limb * 1.25f);
        body.Limb(legBones[s][0], legs, body.Joint(legBones[s][0]), p.thigh, p.limb * 1.15f);
        body.Limb(legBones[s][1], boots, body.Joint(legBones[s][1]), p.shin - p.limb,
                  p.limb * 1.05f);
        // The rig has no foot bone, so the boot rides on the shin. In the bind pose this point is
        // at y = 0, because the hips stand at thigh plus shin. The toe reaches 3 limb radii
        // forward and the heel 1.3 back.
        const vec3 ankle = body.Joint(legBones[s][1]) - vec3(0, p.shin, 0);
        body.Block(legBones[s][1], boots, ankle + vec3(-p.limb * 1.2f, 0.0f, -p.limb * 1.3f),
                   ankle + vec3(p.limb * 1.2f, p.limb * 1.4f, p.limb * 3.0f));
    }
}

// The centre of the hand in the bind pose, one forearm length below the elbow. Held items are
// placed from here but must be bound to the same forearm bone to follow the hand.
vec3 Hand(const Body& body, const Proportions& p, int foreArm) {
    return body.Joint(foreArm) - vec3(0, p.foreArm, 0);
}

// A skirt or robe hanging from the hips (bound to the hips, so legs move inside it).
void AddSkirt(Body& body, int colour, float topRadius, float bottomRadius, float top,
              float bottom) {
    // The base is the model origin, so `top` and `bottom` are heights above the floor and not
    // offsets from the hips. Callers therefore pass joint heights, or 0.02 for a hem just clear of
    // the ground.
    body.Turned(kHips, colour, vec3(0, 0, 0),
                {{0.0f, bottom},
                 {bottomRadius, bottom, true},
                 {bottomRadius * 0.92f, bottom + 0.12f},
                 {topRadius, top, true},
                 {0.0f, top + 0.05f}},
                18);
}

void AddCrown(Body& body, const Proportions& p, float radius, float height, int points,
              bool cross) {
    // The head ball reaches 1.9 radii above the joint, so a crown seated at 1.6 sits down over the
    // skull instead of balancing on top.
    const vec3 top = body.Joint(kHead) + vec3(0, p.headRadius * 1.6f, 0);
    // The profile climbs the outside, crosses the rim and drops back to 0.4 of the height, which
    // leaves the crown hollow with a closed floor.
    body.Turned(kHead, kGold, top,
                {{0.0f, 0.0f},
                 {radius, 0.0f, true},
                 {radius * 1.08f, height, true},
                 {radius * 0.9f, height, true},
                 {radius * 0.5f, height * 0.4f, true},
                 {0.0f, height * 0.4f}},
                16);
    for (int i = 0; i < points; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        // Each spike is first pushed out to the rim, then swung round the crown's axis. Seven
        // points stand about 51 degrees apart.
        const glm::mat4 t =
            glm::rotate(glm::mat4(1.0f), a, vec3(0, 1, 0)) * At(vec3(radius * 1.02f, height, 0));
        body.Add(Lathe({{0.0f, 0.0f, true}, {0.06f, 0.0f, true}, {0.0f, 0.22f, true}}, 6), kHead,
                 kGold, At(top) * t);
    }
    if (cross) {
        // The upright begins at the crown's inner floor. With the king's height of 0.25 it runs
        // from 0.10 to 0.70 above the base, and the crossbar lies between 0.45 and 0.55.
        body.Block(kHead, kGold, top + vec3(-0.04f, height * 0.4f, -0.04f),
                   top + vec3(0.04f, height + 0.45f, 0.04f));
        body.Block(kHead, kGold, top + vec3(-0.15f, height + 0.2f, -0.04f),
                   top + vec3(0.15f, height + 0.3f, 0.04f));
    }
}

void BuildPawn(Body& body, const Proportions& p) {
    AddHumanoid(body, p, kCloth, kTrim, kBoots);
    AddSkirt(body, kTrim, p.girth * 1.02f, p.girth * 1.25f, body.Joint(kHips).y + 0.1f,
             body.Joint(kHips).y - 0.35f);
    const vec3 head = body.Joint(kHead);
    body.Turned(kHead, kMetal, head + vec3(0, p.headRadius * 0.95f, 0),
                {{0.0f, 0.0f},
                 {p.headRadius * 1.25f, 0.0f, true},
                 {p.headRadius * 1.25f, 0.06f, true},
                 {p.headRadius * 1.05f, 0.08f},
                 {p.headRadius * 0.8f, p.headRadius * 0.7f},
                 {0.0f, p.headRadius * 0.95f}});
    const vec3 hand = Hand(body, p, kForeArmR);
    // The spear shaft runs from 0.8 below the hand to 1.4 above it; the head starts at 1.35, so
    // the two join without a gap. In the bind pose the butt hangs about 0.34 above the floor.
    body.Turned(kForeArmR, kWood, hand + vec3(0, -0.8f, 0.05f),
                {{0.0f, 0.0f}, {0.04f, 0.0f, true}, {0.04f, 2.2f, true}, {0.0f, 2.2f}}, 6);
    body.Turned(kForeArmR, kMetal, hand + vec3(0, 1.35f, 0.05f),
                {{0.0f, 0.0f}, {0.09f, 0.0f, true}, {0.0f, 0.35f, true}}, 6);
    // The left arm is on the -x side, so subtracting in x sets the shield outside the arm. The
    // quarter turn about z takes the disc's +y to -x, which makes its raised face point away from
    // the body.
    const vec3 shieldAt = body.Joint(kForeArmL) - vec3(p.limb + 0.06f, p.foreArm * 0.5f, 0);
    body.Add(Lathe({{0.0f, 0.0f}, {0.42f, 0.0f, true}, {0.42f, 0.06f, true}, {0.0f, 0.1f}}, 14),
             kForeArmL, kTrim,
             At(shieldAt) * glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), vec3(0, 0, 1)));
}

void BuildKnight(Body& body, const Proportions& p) {
    AddHumanoid(body, p, kMetal, kMetal, kBoots);
    AddSkirt(body, kTrim, p.girth * 1.02f, p.girth * 1.3f, body.Joint(kHips).y + 0.08f,
             body.Joint(kHips).y - 0.4f);
    // A helmet shaped as a horse's head, the knight's mark.
    std::vector<glm::vec2> head = {{-0.55f, 0.0f},  {0.55f, 0.0f},   {0.42f, 0.5f},
                                   {0.85f, 0.78f},  {1.08f, 0.92f},  {1.12f, 1.18f},
                                   {0.55f, 1.62f},  {0.28f, 1.95f},  {0.08f, 2.12f},
                                   {-0.04f, 1.86f}, {-0.62f, 1.25f}, {-0.72f, 0.62f}};
    // Scaled before extrusion, so the half width 0.28 and the bevel 0.05 below are final sizes and
    // are not halved.
    for (glm::vec2& q : head)
        q *= 0.5f;
    // ExtrudeBevelled lays the outline's x along z, so the muzzle, on the outline's positive side,
    // points forward. Its tip ends up 0.56 - 0.12 = 0.44 in front of the head joint.
    body.Add(ExtrudeBevelled(head, 0.28f, 0.05f), kHead, kMetal,
             At(body.Joint(kHead) + vec3(0, 0.1f, -0.12f)));
    body.Ball(kHead, kTrim, body.Joint(kHead) + vec3(0, 1.05f, -0.2f), 0.14f,
              vec3(0.6f, 1.0f, 1.6f));
    const vec3 hand = Hand(body, p, kForeArmR);
    // The blade lies along +z, at right angles to the hanging forearm, so it points forward in the
    // bind pose. The guard in the next block overlaps its first 0.05.
    body.Block(kForeArmR, kMetal, hand + vec3(-0.05f, -0.1f, 0.1f),
               hand + vec3(0.05f, 0.02f, 1.5f));
    body.Block(kForeArmR, kGold, hand + vec3(-0.25f, -0.08f, 0.05f),
               hand + vec3(0.25f, 0.0f, 0.15f));
    const vec3 shieldAt = body.Joint(kForeArmL) - vec3(p.limb + 0.06f, p.foreArm * 0.5f, 0);
    body.Block(kForeArmL, kTrim, shieldAt + vec3(-0.08f, -0.5f, -0.4f),
               shieldAt + vec3(0.0f, 0.4f, 0.4f));
}

void BuildBishop(Body& body, const Proportions& p) {
    AddHumanoid(body, p, kCloth, kCloth, kBoots);
    // The robe reaches from the chest joint almost to the floor, and it is bound to the hips like
    // every skirt.
    AddSkirt(body, kCloth, p.girth * 1.05f, p.girth * 1.9f, body.Joint(kChest).y, 0.02f);
    const vec3 top = body.Joint(kHead) + vec3(0, p.headRadius * 1.5f, 0);
    body.Turned(kHead, kTrim, top,
                {{0.0f, 0.0f},
                 {p.headRadius * 0.9f, 0.0f, true},
                 {p.headRadius * 1.0f, 0.35f},
                 {p.headRadius * 0.6f, 0.75f},
                 {0.0f, 0.95f, true}});
    body.Ball(kHead, kGold, top + vec3(0, 0.98f, 0), 0.08f);
    // The staff goes in the left hand, which leaves the right one free for the throw that
    // BishopThrowOffset is measured for.
    const vec3 hand = Hand(body, p, kForeArmL);
    body.Turned(kForeArmL, kWood, hand + vec3(0, -1.2f, 0.05f),
                {{0.0f, 0.0f}, {0.05f, 0.0f, true}, {0.05f, 2.6f, true}, {0.0f, 2.6f}}, 6);
    body.Ball(kForeArmL, kGem, hand + vec3(0, 1.5f, 0.05f), 0.16f);
}

void BuildRook(Body& body, const Proportions& p) {
    // A stone golem: a tower for a body, battlements round its head, great fists.
    const vec3 hips = body.Joint(kHips);
    // The tower is tied to the spine alone, so the stone tilts as a rigid block instead of bending
    // like the torso of the other kinds.
    body.Turned(kSpine, kStone, hips + vec3(0, -0.15f, 0),
                {{0.0f, 0.0f},
                 {p.girth * 0.95f, 0.0f, true},
                 {p.girth * 0.85f, p.torso * 0.7f},
                 {p.girth * 1.05f, p.torso + 0.1f, true},
                 {0.0f, p.torso + 0.1f}},
                10);
    // This slab reaches up to the hip joint and overlaps the lowest 0.15 of the tower, which keeps
    // the waist closed when the spine tilts.
    body.Turned(
        kHips, kStoneDark, hips + vec3(0, -0.3f, 0),
        {{0.0f, 0.0f}, {p.girth * 1.0f, 0.0f, true}, {p.girth * 1.0f, 0.3f, true}, {0.0f, 0.3f}},
        10);
    body.Limb(kNeck, kStoneDark, body.Joint(kNeck) + vec3(0, p.neck + 0.05f, 0), p.neck + 0.15f,
              p.limb);
    const vec3 head = body.Joint(kHead);
    body.Turned(kHead, kStoneDark, head + vec3(0, -0.1f, 0),
                {{0.0f, 0.0f},
                 {p.headRadius, 0.0f, true},
                 {p.headRadius, p.headRadius * 1.5f, true},
                 {0.0f, p.headRadius * 1.5f}},
                10);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
        // The translation to the head comes first and the rotation second, so each block, already
        // offset along x, swings round the head's axis in steps of 60 degrees. The base sits 0.042
        // below the flat top, which roots the blocks in the head.
        const glm::mat4 t =
            glm::rotate(At(head + vec3(0, p.headRadius * 1.4f - 0.1f, 0)), a, vec3(0, 1, 0));
        body.Block(kHead, kStoneDark, {p.headRadius - 0.14f, 0.0f, -0.1f},
                   {p.headRadius + 0.02f, 0.22f, 0.1f}, t);
    }
    for (float side : {1.0f, -1.0f}) {
        body.Ball(kHead, kGem, head + vec3(side * 0.16f, p.headRadius * 0.8f, p.headRadius * 0.95f),
                  0.07f);
    }
    const int arms[2][2] = {{kUpperArmL, kForeArmL}, {kUpperArmR, kForeArmR}};
    const int legs[2][2] = {{kThighL, kShinL}, {kThighR, kShinR}};
    for (int s = 0; s < 2; ++s) {
        body.Ball(arms[s][0], kStoneDark, body.Joint(arms[s][0]), p.limb * 1.5f);
        body.Limb(arms[s][0], kStone, body.Joint(arms[s][0]), p.upperArm, p.limb);
        body.Limb(arms[s][1], kStone, body.Joint(arms[s][1]), p.foreArm - p.limb, p.limb * 1.05f);
        const vec3 fist = Hand(body, p, arms[s][1]);
        body.Block(arms[s][1], kStoneDark, fist - vec3(0.25f, 0.3f, 0.25f),
                   fist + vec3(0.25f, 0.15f, 0.25f));
        body.Limb(legs[s][0], kStoneDark, body.Joint(legs[s][0]), p.thigh, p.limb * 1.1f);
        body.Limb(legs[s][1], kStone, body.Joint(legs[s][1]), p.shin - p.limb, p.limb * 1.15f);
        const vec3 ankle = body.Joint(legs[s][1]) - vec3(0, p.shin, 0);
        // As with the boots of the humanoids, the foot is bound to the shin and stands on y = 0.
        // Its height of 0.25 covers the end of the shin, which stops 0.22 above the floor.
        body.Block(legs[s][1], kStoneDark, ankle + vec3(-0.3f, 0.0f, -0.3f),
                   ankle + vec3(0.3f, 0.25f, 0.45f));
    }
}

void BuildQueen(Body& body, const Proportions& p) {
    AddHumanoid(body, p, kCloth, kTrim, kTrim);
    AddSkirt(body, kTrim, p.girth * 0.95f, p.girth * 2.3f, body.Joint(kSpine).y + 0.15f, 0.02f);
    // Negative z is the back of the head, since characters face +z; the king's beard uses the same
    // colour at positive z.
    body.Ball(kHead, kHair, body.Joint(kHead) + vec3(0, p.headRadius * 1.1f, -p.headRadius * 0.75f),
              p.headRadius * 0.55f);
    AddCrown(body, p, p.headRadius * 0.7f, 0.18f, 7, false);
    const vec3 hand = Hand(body, p, kForeArmR);
    body.Turned(kForeArmR, kGold, hand + vec3(0, -0.3f, 0.05f),
                {{0.0f, 0.0f}, {0.04f, 0.0f, true}, {0.04f, 1.2f, true}, {0.0f, 1.2f}}, 6);
    body.Ball(kForeArmR, kGem, hand + vec3(0, 0.95f, 0.05f), 0.13f);
}

void BuildKing(Body& body, const Proportions& p) {
    AddHumanoid(body, p, kCloth, kTrim, kBoots);
    AddSkirt(body, kTrim, p.girth * 1.05f, p.girth * 1.45f, body.Joint(kHips).y + 0.15f,
             body.Joint(kHips).y - 0.55f);
    const vec3 chest = body.Joint(kChest);
    // The cape is a flat slab behind the torso, bound to the chest so it swings with the upper
    // body. Its lower edge hangs 0.2 torso lengths below the hips and its upper edge meets the top
    // of the torso.
    body.Block(kChest, kTrim, chest + vec3(-p.shoulder, -p.torso * 0.85f, -p.girth - 0.12f),
               chest + vec3(p.shoulder, p.torso * 0.35f, -p.girth - 0.02f));
    body.Ball(kHead, kHair, body.Joint(kHead) + vec3(0, p.headRadius * 0.35f, p.headRadius * 0.55f),
              p.headRadius * 0.55f, vec3(1.0f, 1.2f, 0.7f));
    AddCrown(body, p, p.headRadius * 0.8f, 0.25f, 5, true);
    const vec3 hand = Hand(body, p, kForeArmR);
    body.Block(kForeArmR, kMetal, hand + vec3(-0.06f, -0.1f, 0.1f),
               hand + vec3(0.06f, 0.02f, 1.7f));
    body.Block(kForeArmR, kGold, hand + vec3(-0.3f, -0.09f, 0.05f),
               hand + vec3(0.3f, 0.01f, 0.16f));
}

}  // namespace

// The entries follow the order of PaletteColour, so inserting a colour there means inserting one
// in both tables here: kGem, value 10, is the eleventh row. The last four rows fill cells that
// have no named colour. The tables are static, so the returned reference stays valid after the
// call.
const Palette& SidePalette(Side side) {
    static const Palette white{{{0.96f, 0.80f, 0.66f},
                                {0.93f, 0.91f, 0.85f},
                                {0.33f, 0.52f, 0.86f},
                                {0.80f, 0.82f, 0.88f},
                                {0.96f, 0.78f, 0.30f},
                                {0.36f, 0.25f, 0.16f},
                                {0.08f, 0.08f, 0.10f},
                                {0.58f, 0.40f, 0.22f},
                                {0.88f, 0.86f, 0.80f},
                                {0.66f, 0.64f, 0.60f},
                                {0.45f, 0.85f, 1.00f},
                                {0.88f, 0.74f, 0.45f},
                                {1, 1, 1},
                                {1, 1, 1},
                                {1, 1, 1},
                                {1, 1, 1}}};
    static const Palette black{{{0.80f, 0.60f, 0.48f},
                                {0.16f, 0.15f, 0.18f},
                                {0.66f, 0.12f, 0.14f},
                                {0.34f, 0.34f, 0.38f},
                                {0.78f, 0.56f, 0.20f},
                                {0.07f, 0.06f, 0.07f},
                                {0.90f, 0.25f, 0.10f},
                                {0.30f, 0.20f, 0.12f},
                                {0.32f, 0.32f, 0.36f},
                                {0.18f, 0.18f, 0.21f},
                                {0.85f, 0.30f, 0.90f},
                                {0.10f, 0.08f, 0.08f},
                                {0, 0, 0},
                                {0, 0, 0},
                                {0, 0, 0},
                                {0, 0, 0}}};
    return side == Side::White ? white : black;
}

// `rig` must have been built for the same `kind`: joint positions come from the rig, while lengths
// and radii come from the proportions table. A kind outside that table throws in KindProportions
// before any part is built.
Platform::Mesh BuildCharacterMesh(PieceKind kind, const Platform::Skeleton& rig) {
    Body body(rig);
    const Proportions& p = KindProportions(kind);
    switch (kind) {
        case PieceKind::Pawn:
            BuildPawn(body, p);
            break;
        case PieceKind::Knight:
            BuildKnight(body, p);
            break;
        case PieceKind::Bishop:
            BuildBishop(body, p);
            break;
        case PieceKind::Rook:
            BuildRook(body, p);
            break;
        case PieceKind::Queen:
            BuildQueen(body, p);
            break;
        case PieceKind::King:
            BuildKing(body, p);
            break;
    }
    body.mesh.name = std::string(PieceKindName(kind)) + " character";
    body.mesh.skinned = true;
    // Done after the last part has been appended, so the bounds cover the whole character.
    body.mesh.RecalculateBounds();
    // A member is not moved implicitly on return, so without std::move the whole mesh would be
    // copied.
    return std::move(body.mesh);
}

glm::vec3 BishopThrowOffset() {
    const Proportions& p = KindProportions(PieceKind::Bishop);
    return {0.0f, -p.foreArm - 0.1f, 0.1f};
}

Platform::Mesh BuildProjectileMesh() {
    Platform::Mesh mesh = Sphere(0.22f, 12, 8);
    // Six short spikes make it read as a spinning star in flight.
    const std::array<glm::vec3, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const glm::vec3& axis : axes) {
        for (float sign : {1.0f, -1.0f}) {
            // The spike is lathed along +y, so it has to be turned onto its axis.
            Platform::Mesh spike =
                Lathe({{0.0f, 0.0f, true}, {0.1f, 0.0f, true}, {0.0f, 0.4f, true}}, 6);
            glm::mat4 t(1.0f);
            const glm::vec3 dir = axis * sign;
            // The cross product gives a turning axis only for directions that are not parallel to
            // y. For +y no turn is needed, and for -y a half turn about x does it.
            if (glm::abs(dir.y) < 0.5f)
                t = glm::rotate(t, glm::half_pi<float>(), glm::cross(glm::vec3(0, 1, 0), dir));
            else if (dir.y < 0.0f)
                t = glm::rotate(t, glm::pi<float>(), glm::vec3(1, 0, 0));
            // The shift happens along the spike's own axis before the turn. It spans 0.12 to 0.52
            // from the centre, so its base is buried in the ball of radius 0.22 and 0.30 shows.
            mesh.Append(spike, t * At({0.0f, 0.12f, 0.0f}));
        }
    }
    mesh.name = "Bishop projectile";
    return mesh;
}

}  // namespace Content
