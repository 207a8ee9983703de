#pragma once
// The characters' animation clips, keyed on the rig of Rigs.h, with the events that call the
// characters' components: footfalls ("firststep", "secondstep") in the walk, the attack sound
// ("attack") and the blow in every attack, the throw ("throww") and the walk on ("walk") in the
// bishop's throw, and the death call at the start of every death.
//
// Clips: "idle" and, but for the rook, "idle2" (the two standing loops), "idle_look",
// "idle_stretch", "idle_shift", "idle_flourish" (the four idle variants), "walk" (loop),
// "attack1".."attack3" (not the bishop), "throw" (the bishop), "death", and for the rook
// "idlerook1", "idlerook2" (loops).
#include <string>
#include <vector>

#include "content/PieceKinds.h"
#include "platform/animation/AnimationClip.h"

namespace Content {

// The operation the death clip calls: "death", or the queen's "queendeath" and the rook's
// "rookdead".
const char* DeathEventName(PieceKind kind);
// The operation an attack calls at the blow: "attackstart" through the sound component, or
// "attacon" directly for the rook, whose sound component has no attackstart.
const char* BlowEventName(PieceKind kind);

inline constexpr float kWalkCycleSeconds = 0.8f;
inline constexpr float kAttackSeconds = 1.2f;
inline constexpr float kDeathSeconds = 1.2f;  // the victim is removed 1.3 s after the blow

std::vector<Platform::AnimationClip> BuildCharacterClips(PieceKind kind,
                                                         const Platform::Skeleton& rig);

}  // namespace Content
