#pragma once
// Where the squares are (the mapping itself is the match's, SquareGeometry.h) and the board
// around them: the top of the board is the plane y = 0; a frame 4 units wide surrounds the
// squares.
#include <glm/glm.hpp>

#include "match/SquareGeometry.h"

namespace Content {

using Assets::Project::Kestrix::CellAt;
using Assets::Project::Kestrix::kBoardHalf;
using Assets::Project::Kestrix::kSquareSize;
using Assets::Project::Kestrix::SquareCentre;
inline constexpr float kFrameHalf = 20.0f;  // half the width of the board with its frame
inline constexpr float kBoardTopY = 0.0f;

// Texture coordinates of a point of the board top: u follows the files (+z), v the ranks (-x).
inline glm::vec2 BoardUv(float x, float z) {
    return {(z + kFrameHalf) / (2.0f * kFrameHalf), (kFrameHalf - x) / (2.0f * kFrameHalf)};
}
// The inverse: (x, z) of a texture coordinate.
inline glm::vec2 BoardPointOfUv(glm::vec2 uv) {
    return {kFrameHalf - uv.y * 2.0f * kFrameHalf, uv.x * 2.0f * kFrameHalf - kFrameHalf};
}

}  // namespace Content
