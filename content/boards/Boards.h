#pragma once
// The five boards: a slab whose top (y = 0) holds the 8 x 8 squares, a raised frame carrying
// the rank and file labels, all painted from one procedural texture so a board is one draw.
#include <string>

#include "content/boards/BoardGeometry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Content {

inline constexpr float kFrameRimHeight = 0.25f;  // the frame stands this far above the squares
inline constexpr float kBoardThickness = 1.2f;

struct BoardAsset {
    std::string name;
    Platform::MeshPtr mesh;
    Platform::MaterialPtr material;
};

// Board numbers 1..5 (wood, marble, slate, glass, garden); throws std::out_of_range otherwise.
BoardAsset BuildBoard(int boardNo);

}  // namespace Content
