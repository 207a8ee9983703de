#pragma once
// The twelve character templates of the animated game scenes, indexed like the plain ones (1..12
// as the engine numbers pieces, entry 0 empty) and named "White Pawn" .. "Black King". Each is a
// skinned character with its animator (walk, three attacks or the bishop's throw, death, two
// standing loops and four fidgets), a body capsule on the layer "Pieces", a trigger volume that
// meets the victim's before the attacker reaches the square, the tag of its colour, a navigation
// agent, the piece component, the walk-and-fight components, and its voice. Made once for the run.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace Content {

inline constexpr int kAnimatedPieceTemplateCount = 13;

// How much larger than its rig a character stands: it fills its 4-unit square, and from the
// game's camera on White's side the back rank still leaves the bodies of the characters behind
// it in sight (so a touch on one reaches it).
inline constexpr float kCharacterScale = 1.5f;
// Radii in world units: the body capsule (what a touch and the projectile hit) and the trigger
// volume. Two characters meet when their centres come within trigger + body (or two trigger
// radii) of each other, well before the attacker reaches the victim's square centre and well
// beyond the reach of characters at rest on neighbouring squares (4 units apart).
inline constexpr float kCharacterBodyRadius = 1.1f;
inline constexpr float kCharacterTriggerRadius = 1.2f;
// Characters walk onto the very centre of their square: an agent given no stopping distance ends
// its path there, which reads as an arrival at once (with a stopping distance the remaining
// distance settles a hair above it and the arrival may never be seen).
inline constexpr float kCharacterStoppingDistance = 0.0f;

std::vector<std::shared_ptr<Platform::GameObject>>& AnimatedPieceTemplates();

// The projectile the bishops throw (the template their `BishopThrow` copies).
const std::shared_ptr<Platform::GameObject>& BishopProjectileTemplate();

}  // namespace Content
