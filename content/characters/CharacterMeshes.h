#pragma once
// The characters' skinned meshes: each is built from closed parts (capsules, spheres, boxes,
// lathed robes and crowns) bound to the rig's bones and merged into one mesh, painted from a
// palette texture so that one material per side colours every part.
#include "content/PieceKinds.h"
#include "content/textures/ProceduralTextures.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Mesh.h"

namespace Content {

// Palette cells the character parts are painted with.
enum PaletteColour : int {
    kSkin = 0,
    kCloth,
    kTrim,
    kMetal,
    kGold,
    kBoots,
    kEyes,
    kWood,
    kStone,
    kStoneDark,
    kGem,
    kHair,
};

const Palette& SidePalette(Side side);

Platform::Mesh BuildCharacterMesh(PieceKind kind, const Platform::Skeleton& rig);

// Where the bishop's projectile leaves its hand: an offset from the right forearm bone.
glm::vec3 BishopThrowOffset();

// The bishop's projectile: a small glowing star, origin at its centre.
Platform::Mesh BuildProjectileMesh();

}  // namespace Content
