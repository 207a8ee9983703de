#pragma once
// Generates one piece mesh: a lathed body, plus the parts a lathe cannot make (the knight's
// extruded head, crown tips, battlements, the king's cross), merged into one mesh so a piece
// is one draw. The piece faces +z (the knight looks that way); its base is centred on the y
// axis at y = -StyleMeshOrigin(style, kind).
#include <vector>

#include <glm/glm.hpp>

#include "content/PieceKinds.h"
#include "content/meshes/PieceStyles.h"
#include "platform/render/Mesh.h"

namespace Content {

// Throws std::out_of_range for a style outside 0..5.
Platform::Mesh BuildPieceMesh(int style, PieceKind kind);

// Side outline of a knight's head (z forward, y up, about 2 units tall), extruded into the head.
std::vector<glm::vec2> KnightHeadOutline(KnightHead head);

}  // namespace Content
