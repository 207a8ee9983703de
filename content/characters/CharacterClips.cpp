/*
 * Makes the keyframed animation clips of the characters from poses written as Euler angles.
 * BuildCharacterClips picks the set for a kind and calls one function per motion; each fills a
 * ClipBuilder, mostly through Sweep for evenly spaced poses or Key for chosen moments, and Build
 * sorts and returns the clip. Clips also carry named events that start sounds and mark the moment
 * of a blow, throw or death. The clip names must match those in BuildCharacterController, and the
 * event names those the character's components answer to.
 */
#include "content/characters/CharacterClips.h"

#include <algorithm>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "content/audio/Sounds.h"
#include "content/characters/Rigs.h"

namespace Content {
namespace {

using glm::vec3;

// Keys bone rotations (Euler degrees) and offsets relative to the bind pose.
class ClipBuilder {
  public:
    // The skeleton is held by reference and must outlive the builder.
    ClipBuilder(const Platform::Skeleton& rig, std::string name, float length, bool loop)
        : rig(rig) {
        clip.name = std::move(name);
        clip.length = length;
        clip.loop = loop;
    }

    // `t` is a fraction of the clip's length.
    ClipBuilder& Key(int bone, float t, vec3 degrees, vec3 offset = vec3(0.0f)) {
        // Starts from the bone's bind transform, so whatever the pose leaves alone keeps its bind
        // value. The bone number is used as an index without a check.
        Platform::Keyframe key;
        key.time = t * clip.length;
        key.transform = rig.bones[bone].bind;
        // The poses below were written for a character whose right arm is on its -x side; the
        // rig has it on +x, so every key is mirrored across the x = 0 plane.
        key.transform.position += vec3(-offset.x, offset.y, offset.z);
        // Mirroring keeps turns about x and flips those about y and z: {-80, -60, -70} is stored
        // as {-80, 60, 70}. The result replaces the bind rotation and is not combined with it, so
        // a pose reads as a turn from the bind pose only where the bone's bind is unrotated.
        key.transform.rotation = glm::quat(glm::radians(vec3(degrees.x, -degrees.y, -degrees.z)));
        tracks[bone].push_back(key);
        return *this;
    }
    // As in Key, the time is a fraction: 0.5 in a clip of 2 seconds fires at 1 second.
    ClipBuilder& Event(float t, const std::string& functionName) {
        clip.events.push_back({t * clip.length, functionName});
        return *this;
    }
    // Call once per builder: the tracks are appended to the stored clip, so a second call would
    // add them again. Bones that were never keyed get no track.
    Platform::AnimationClip Build() {
        for (auto& [bone, keys] : tracks) {
            // Keys may be added in any order; those with equal times stay in the order they were
            // added.
            std::stable_sort(keys.begin(), keys.end(),
                             [](const Platform::Keyframe& a, const Platform::Keyframe& b) {
                                 return a.time < b.time;
                             });
            clip.tracks.push_back({bone, keys});
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const Platform::AnimationEvent& a, const Platform::AnimationEvent& b) {
                             return a.time < b.time;
                         });
        return clip;
    }

  private:
    const Platform::Skeleton& rig;
    Platform::AnimationClip clip;
    std::map<int, std::vector<Platform::Keyframe>> tracks;
};

// Keys one bone at evenly spaced fractions 0, 1/(n-1), ..., 1.
void Sweep(ClipBuilder& b, int bone, std::initializer_list<vec3> degrees) {
    // Five poses give n = 4 and the fractions 0, 0.25, 0.5, 0.75 and 1. A single pose gives n = 0,
    // and the test below then places it at 0 instead of dividing by zero.
    const float n = static_cast<float>(degrees.size() - 1);
    float i = 0.0f;
    for (const vec3& d : degrees)
        b.Key(bone, n > 0.0f ? i++ / n : 0.0f, d);
}

// Breathing in place: each bone ends on the pose it began with, so the loop has no jump. The depth
// scales the nod and sway but not the arms' spread: at 1.5 the chest leans -4.5 degrees, while the
// arms still go from 6 to 9.
Platform::AnimationClip Idle(const Platform::Skeleton& rig, const char* name, float length,
                             float depth) {
    ClipBuilder b(rig, name, length, true);
    Sweep(b, kChest, {{0, 0, 0}, {-3 * depth, 0, 0}, {0, 0, 0}});
    Sweep(b, kHead, {{0, 0, 0}, {2 * depth, 3 * depth, 0}, {0, 0, 0}});
    Sweep(b, kUpperArmL, {{0, 0, 6}, {-3 * depth, 0, 9}, {0, 0, 6}});
    Sweep(b, kUpperArmR, {{0, 0, -6}, {-3 * depth, 0, -9}, {0, 0, -6}});
    return b.Build();
}

// One function for both of the rook's loops; the flag picks the movement and the length, and the
// arms held away from the body are common to both.
Platform::AnimationClip RookIdle(const Platform::Skeleton& rig, const char* name, bool stomp) {
    ClipBuilder b(rig, name, stomp ? 3.0f : 2.6f, true);
    if (stomp) {
        Sweep(b, kHead, {{0, 0, 0}, {0, 25, 0}, {0, 25, 0}, {0, -25, 0}, {0, 0, 0}});
        Sweep(b, kChest, {{0, 0, 0}, {0, 8, 3}, {0, 0, 0}, {0, -8, -3}, {0, 0, 0}});
        // With five poses over 3 seconds, the thigh and shin are raised at 0.75 s and down again
        // at 1.5 s, then rest for the second half while the head turns the other way.
        Sweep(b, kThighL, {{0, 0, 0}, {-25, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
        Sweep(b, kShinL, {{0, 0, 0}, {30, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    } else {
        Sweep(b, kChest, {{0, 0, 0}, {-5, 0, 0}, {0, 0, 0}});
        Sweep(b, kForeArmL, {{-10, 0, 0}, {-35, 0, 0}, {-10, 0, 0}});
        Sweep(b, kForeArmR, {{-10, 0, 0}, {-35, 0, 0}, {-10, 0, 0}});
    }
    Sweep(b, kUpperArmL, {{0, 0, 12}, {0, 0, 16}, {0, 0, 12}});
    Sweep(b, kUpperArmR, {{0, 0, -12}, {0, 0, -16}, {0, 0, -12}});
    return b.Build();
}

// The second standing loop: the weight on one leg, hands on the hips, a slow look about.
Platform::AnimationClip RestingIdle(const Platform::Skeleton& rig) {
    ClipBuilder b(rig, "idle2", 3.2f, true);
    // The spine and both thighs lean against the hips by the same angle, 4 against -4 and 6
    // against -6, so only the hips appear to tilt. Change these together.
    Sweep(b, kHips, {{0, 0, 4}, {0, 0, 6}, {0, 0, 4}});
    Sweep(b, kSpine, {{0, 0, -4}, {-2, 0, -6}, {0, 0, -4}});
    Sweep(b, kThighL, {{-4, 0, -4}, {-6, 0, -6}, {-4, 0, -4}});
    Sweep(b, kShinL, {{10, 0, 0}, {14, 0, 0}, {10, 0, 0}});
    Sweep(b, kThighR, {{0, 0, -4}, {0, 0, -6}, {0, 0, -4}});
    Sweep(b, kUpperArmL, {{0, 0, 35}, {-4, 0, 38}, {0, 0, 35}});
    Sweep(b, kForeArmL, {{-70, 0, 0}, {-75, 0, 0}, {-70, 0, 0}});
    Sweep(b, kUpperArmR, {{0, 0, -35}, {-4, 0, -38}, {0, 0, -35}});
    Sweep(b, kForeArmR, {{-70, 0, 0}, {-75, 0, 0}, {-70, 0, 0}});
    Sweep(b, kHead, {{0, -10, 0}, {4, 15, 0}, {0, -10, 0}});
    return b.Build();
}

// The four fidgets, named as kVariantClips in the controller expects. They do not loop, and each
// starts and ends with its keyed bones at zero, close to the standing loops it is entered from and
// returns to.
std::vector<Platform::AnimationClip> IdleVariants(const Platform::Skeleton& rig) {
    std::vector<Platform::AnimationClip> clips;
    {
        ClipBuilder b(rig, "idle_look", 2.4f, false);
        // A repeated pose is a pause: six keys over 2.4 s are 0.48 s apart, so the head holds one
        // side from 0.48 to 0.96 s and the other from 1.44 to 1.92 s.
        Sweep(b, kHead, {{0, 0, 0}, {0, 45, 0}, {0, 45, 0}, {0, -45, 0}, {0, -45, 0}, {0, 0, 0}});
        Sweep(b, kChest, {{0, 0, 0}, {0, 12, 0}, {0, 12, 0}, {0, -12, 0}, {0, -12, 0}, {0, 0, 0}});
        clips.push_back(b.Build());
    }
    {
        ClipBuilder b(rig, "idle_stretch", 2.2f, false);
        // Four keys over 2.2 s hold the arms up from about 0.73 to 1.47 s; chest and head use the
        // same spacing to stay in step.
        Sweep(b, kUpperArmL, {{0, 0, 0}, {0, 0, 160}, {0, 0, 160}, {0, 0, 0}});
        Sweep(b, kUpperArmR, {{0, 0, 0}, {0, 0, -160}, {0, 0, -160}, {0, 0, 0}});
        Sweep(b, kChest, {{0, 0, 0}, {8, 0, 0}, {8, 0, 0}, {0, 0, 0}});
        Sweep(b, kHead, {{0, 0, 0}, {15, 0, 0}, {15, 0, 0}, {0, 0, 0}});
        clips.push_back(b.Build());
    }
    {
        ClipBuilder b(rig, "idle_shift", 2.0f, false);
        // The thighs undo the hips' 7 degrees exactly and the spine all but one of them, so the
        // weight shifts without the whole body leaning.
        Sweep(b, kHips, {{0, 0, 0}, {0, 0, 7}, {0, 0, -7}, {0, 0, 0}});
        Sweep(b, kSpine, {{0, 0, 0}, {0, 0, -6}, {0, 0, 6}, {0, 0, 0}});
        Sweep(b, kThighL, {{0, 0, 0}, {0, 0, -7}, {0, 0, 7}, {0, 0, 0}});
        Sweep(b, kThighR, {{0, 0, 0}, {0, 0, -7}, {0, 0, 7}, {0, 0, 0}});
        clips.push_back(b.Build());
    }
    {
        ClipBuilder b(rig, "idle_flourish", 2.0f, false);
        // Only the right arm gestures, with the forearm bent furthest at the middle key, 1 second
        // in, when the chest is turned furthest as well.
        Sweep(b, kUpperArmR,
              {{0, 0, 0}, {-120, 0, -20}, {-100, 0, -30}, {-120, 0, -20}, {0, 0, 0}});
        Sweep(b, kForeArmR, {{0, 0, 0}, {-30, 0, 0}, {-60, 0, 0}, {-30, 0, 0}, {0, 0, 0}});
        Sweep(b, kChest, {{0, 0, 0}, {0, -15, 0}, {0, -20, 0}, {0, -15, 0}, {0, 0, 0}});
        clips.push_back(b.Build());
    }
    return clips;
}

// The swing is the largest thigh angle in degrees. Arms move at 0.8 of it and against the leg of
// their own side: with 28, the left thigh at -28 goes with the left arm at 22.4.
Platform::AnimationClip Walk(const Platform::Skeleton& rig, float swing) {
    ClipBuilder b(rig, "walk", kWalkCycleSeconds, true);
    const float s = swing;
    // Left foot strikes at 0, the right one half a cycle later.
    Sweep(b, kThighL, {{-s, 0, 0}, {0, 0, 0}, {s, 0, 0}, {0, 0, 0}, {-s, 0, 0}});
    Sweep(b, kThighR, {{s, 0, 0}, {0, 0, 0}, {-s, 0, 0}, {0, 0, 0}, {s, 0, 0}});
    // The right shin runs the left one's poses half a cycle later, like the thighs. The 45 degree
    // bend comes while that leg swings forward, which lifts the foot.
    Sweep(b, kShinL, {{5, 0, 0}, {10, 0, 0}, {20, 0, 0}, {45, 0, 0}, {5, 0, 0}});
    Sweep(b, kShinR, {{20, 0, 0}, {45, 0, 0}, {5, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Sweep(b, kUpperArmL,
          {{s * 0.8f, 0, 5}, {0, 0, 5}, {-s * 0.8f, 0, 5}, {0, 0, 5}, {s * 0.8f, 0, 5}});
    Sweep(b, kUpperArmR,
          {{-s * 0.8f, 0, -5}, {0, 0, -5}, {s * 0.8f, 0, -5}, {0, 0, -5}, {-s * 0.8f, 0, -5}});
    Sweep(b, kSpine, {{0, 6, 0}, {0, 0, 0}, {0, -6, 0}, {0, 0, 0}, {0, 6, 0}});
    // The hips bob twice per cycle: 0.05 down at 0, 0.5 and 1, when the legs are furthest apart,
    // and 0.03 up at 0.25 and 0.75, when they pass each other.
    for (int i = 0; i <= 4; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        b.Key(kHips, t, {0, 0, 0}, {0, i % 2 == 0 ? -0.05f : 0.03f, 0});
    }
    // Each footfall follows its strike, at 0 and 0.5, by a fiftieth of the cycle.
    b.Event(0.02f, "firststep").Event(0.52f, "secondstep");
    return b.Build();
}

// The attack sound starts so that its impact lands on the blow.
void AttackEvents(ClipBuilder& b, PieceKind kind) {
    constexpr float kBlow = 0.5f;
    // Counts back from the blow by the sound's own lead-in, as a fraction of the clip. With an
    // impact 0.3 s into the sound and a clip of 1.5 s, that is 0.5 - 0.2 = 0.3. A lead-in longer
    // than 0.45 of the clip is held at 0.05, and the impact is then heard after the blow.
    const float soundStart = std::max(0.05f, kBlow - AttackImpactSeconds(kind) / kAttackSeconds);
    b.Event(soundStart, "attack").Event(kBlow, BlowEventName(kind));
}

// All three attacks share one timing: wind-up until 0.35, blow at 0.5, recovery until 1. The key
// at 0.5 has to agree with kBlow in AttackEvents, or sound and hit part from the movement.
std::vector<Platform::AnimationClip> Attacks(const Platform::Skeleton& rig, PieceKind kind) {
    std::vector<Platform::AnimationClip> clips;
    {  // an overhead strike
        ClipBuilder b(rig, "attack1", kAttackSeconds, false);
        // The arm rises to -170 degrees over 0.35 of the clip and comes down 120 degrees in the
        // next 0.15, which makes the strike quick after a slow wind-up.
        b.Key(kUpperArmR, 0.0f, {0, 0, -5})
            .Key(kUpperArmR, 0.35f, {-170, 0, -10})
            .Key(kUpperArmR, 0.5f, {-50, 0, -5})
            .Key(kUpperArmR, 1.0f, {0, 0, -5});
        b.Key(kForeArmR, 0.0f, {0, 0, 0})
            .Key(kForeArmR, 0.35f, {-40, 0, 0})
            .Key(kForeArmR, 0.5f, {-10, 0, 0})
            .Key(kForeArmR, 1.0f, {0, 0, 0});
        b.Key(kChest, 0.0f, {0, 0, 0})
            .Key(kChest, 0.35f, {-10, 0, 0})
            .Key(kChest, 0.5f, {18, 0, 0})
            .Key(kChest, 1.0f, {0, 0, 0});
        AttackEvents(b, kind);
        clips.push_back(b.Build());
    }
    {  // a thrust
        ClipBuilder b(rig, "attack2", kAttackSeconds, false);
        // The upper arm comes level as the forearm goes from -80 to 0, so the arm straightens
        // exactly at the blow.
        b.Key(kUpperArmR, 0.0f, {0, 0, -5})
            .Key(kUpperArmR, 0.35f, {-60, 0, -5})
            .Key(kUpperArmR, 0.5f, {-95, 0, 0})
            .Key(kUpperArmR, 1.0f, {0, 0, -5});
        b.Key(kForeArmR, 0.0f, {0, 0, 0})
            .Key(kForeArmR, 0.35f, {-80, 0, 0})
            .Key(kForeArmR, 0.5f, {0, 0, 0})
            .Key(kForeArmR, 1.0f, {0, 0, 0});
        b.Key(kChest, 0.0f, {0, 0, 0})
            .Key(kChest, 0.35f, {0, -25, 0})
            .Key(kChest, 0.5f, {10, 20, 0})
            .Key(kChest, 1.0f, {0, 0, 0});
        // The leg has no key at 0.35, so the lunge builds steadily through the wind-up and is
        // deepest at the blow.
        b.Key(kThighL, 0.0f, {0, 0, 0})
            .Key(kThighL, 0.5f, {-30, 0, 0})
            .Key(kThighL, 1.0f, {0, 0, 0});
        b.Key(kShinL, 0.0f, {0, 0, 0}).Key(kShinL, 0.5f, {25, 0, 0}).Key(kShinL, 1.0f, {0, 0, 0});
        AttackEvents(b, kind);
        clips.push_back(b.Build());
    }
    {  // a sweeping blow
        ClipBuilder b(rig, "attack3", kAttackSeconds, false);
        // The sweep is the turn about y, from -60 to 50. Chest and spine swing the same way
        // between the same two keys, adding their turns to the arm's.
        b.Key(kUpperArmR, 0.0f, {0, 0, -5})
            .Key(kUpperArmR, 0.35f, {-80, -60, -70})
            .Key(kUpperArmR, 0.5f, {-85, 50, -70})
            .Key(kUpperArmR, 1.0f, {0, 0, -5});
        b.Key(kChest, 0.0f, {0, 0, 0})
            .Key(kChest, 0.35f, {0, -40, 0})
            .Key(kChest, 0.5f, {0, 35, 0})
            .Key(kChest, 1.0f, {0, 0, 0});
        b.Key(kSpine, 0.0f, {0, 0, 0})
            .Key(kSpine, 0.35f, {0, -15, 0})
            .Key(kSpine, 0.5f, {0, 15, 0})
            .Key(kSpine, 1.0f, {0, 0, 0});
        AttackEvents(b, kind);
        clips.push_back(b.Build());
    }
    return clips;
}

// The bishop's counterpart to Attacks. It does not use AttackEvents, so it raises neither the
// "attack" event nor a blow event, only the two set at the end.
Platform::AnimationClip Throw(const Platform::Skeleton& rig) {
    ClipBuilder b(rig, "throw", kAttackSeconds, false);
    // The extra key at 0.7 lets the arm follow through after the release at 0.5 before it drops
    // back.
    b.Key(kUpperArmR, 0.0f, {0, 0, -5})
        .Key(kUpperArmR, 0.35f, {-150, 0, -30})
        .Key(kUpperArmR, 0.5f, {-70, 0, -10})
        .Key(kUpperArmR, 0.7f, {-40, 0, -5})
        .Key(kUpperArmR, 1.0f, {0, 0, -5});
    b.Key(kForeArmR, 0.0f, {0, 0, 0})
        .Key(kForeArmR, 0.35f, {-70, 0, 0})
        .Key(kForeArmR, 0.5f, {-10, 0, 0})
        .Key(kForeArmR, 1.0f, {0, 0, 0});
    b.Key(kChest, 0.0f, {0, 0, 0})
        .Key(kChest, 0.35f, {-12, -20, 0})
        .Key(kChest, 0.5f, {12, 15, 0})
        .Key(kChest, 1.0f, {0, 0, 0});
    // The projectile leaves the hand as the arm comes forward; the bishop walks on once the
    // throw has played out.
    b.Event(0.5f, "throww").Event(0.95f, "walk");
    return b.Build();
}

Platform::AnimationClip Death(const Platform::Skeleton& rig, PieceKind kind) {
    ClipBuilder b(rig, "death", kDeathSeconds, false);
    // The root tips the whole figure: 10 degrees while the knees give way, then 75 more between
    // 0.3 and 0.8, and a last 3 as it settles. The clip does not loop, and it ends lying down.
    b.Key(kRoot, 0.0f, {0, 0, 0})
        .Key(kRoot, 0.3f, {-10, 0, 0})
        .Key(kRoot, 0.8f, {-85, 0, 0})
        .Key(kRoot, 1.0f, {-88, 0, 0});
    // The hips sink by 0.3 at the same moment as the thighs and shins fold, so the body drops with
    // the bending knees.
    b.Key(kHips, 0.0f, {0, 0, 0})
        .Key(kHips, 0.3f, {0, 0, 0}, {0, -0.3f, 0})
        .Key(kHips, 1.0f, {0, 0, 0}, {0, -0.4f, 0});
    // The legs are nearly straight again at the end, so the fallen body lies stretched out and not
    // crouched.
    b.Key(kThighL, 0.0f, {0, 0, 0}).Key(kThighL, 0.3f, {-40, 0, 0}).Key(kThighL, 1.0f, {-10, 0, 0});
    b.Key(kThighR, 0.0f, {0, 0, 0}).Key(kThighR, 0.3f, {-40, 0, 0}).Key(kThighR, 1.0f, {-10, 0, 0});
    b.Key(kShinL, 0.0f, {0, 0, 0}).Key(kShinL, 0.3f, {70, 0, 0}).Key(kShinL, 1.0f, {10, 0, 0});
    b.Key(kShinR, 0.0f, {0, 0, 0}).Key(kShinR, 0.3f, {70, 0, 0}).Key(kShinR, 1.0f, {10, 0, 0});
    b.Key(kUpperArmL, 0.0f, {0, 0, 0})
        .Key(kUpperArmL, 0.6f, {-20, 0, 70})
        .Key(kUpperArmL, 1.0f, {0, 0, 80});
    b.Key(kUpperArmR, 0.0f, {0, 0, 0})
        .Key(kUpperArmR, 0.6f, {-20, 0, -70})
        .Key(kUpperArmR, 1.0f, {0, 0, -80});
    b.Key(kHead, 0.0f, {0, 0, 0}).Key(kHead, 0.5f, {20, 0, 0}).Key(kHead, 1.0f, {-20, 15, 0});
    // Early in the clip, so that the cry comes with the start of the fall.
    b.Event(0.04f, DeathEventName(kind));
    return b.Build();
}

}  // namespace

// Death writes this string into the clip, so it must be exactly the name the kind's component
// answers to. Queen and rook have their own; the rest share "death".
const char* DeathEventName(PieceKind kind) {
    switch (kind) {
        case PieceKind::Queen:
            return "queendeath";
        case PieceKind::Rook:
            return "rookdead";
        default:
            return "death";
    }
}

// Used by Attacks only. The bishop would get "attackstart" here, but its Throw clip never asks.
const char* BlowEventName(PieceKind kind) {
    return kind == PieceKind::Rook ? "attacon" : "attackstart";
}

// The names and number of clips depend on the kind: a pawn gets 11 (idle, four fidgets, idle2,
// walk, three attacks, death), a bishop 9 and a rook 12. Every clip a kind's controller names has
// to be in its list.
std::vector<Platform::AnimationClip> BuildCharacterClips(PieceKind kind,
                                                         const Platform::Skeleton& rig) {
    std::vector<Platform::AnimationClip> clips;
    const bool rook = kind == PieceKind::Rook;
    clips.push_back(Idle(rig, "idle", rook ? 2.6f : 2.0f, rook ? 1.5f : 1.0f));
    for (auto& clip : IdleVariants(rig))
        clips.push_back(std::move(clip));
    // The rook's second standing loop is idlerook2, added at the end, so it has no idle2.
    if (!rook)
        clips.push_back(RestingIdle(rig));
    // The rook takes shorter steps, 18 degrees against 28, in a cycle of the same length, so the
    // footfalls keep the same rhythm.
    clips.push_back(Walk(rig, rook ? 18.0f : 28.0f));
    if (kind == PieceKind::Bishop) {
        clips.push_back(Throw(rig));
    } else {
        for (auto& clip : Attacks(rig, kind))
            clips.push_back(std::move(clip));
    }
    clips.push_back(Death(rig, kind));
    if (rook) {
        clips.push_back(RookIdle(rig, "idlerook1", false));
        clips.push_back(RookIdle(rig, "idlerook2", true));
    }
    return clips;
}

}  // namespace Content
