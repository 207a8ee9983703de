#pragma once
// Where the squares are. Squares are 4 units wide on the x/z plane; cellNumber c (rank * 8 +
// file, a1 = 0, h8 = 63) has its centre at x = 14 - 4 * (c / 8), z = 4 * (c % 8) - 14, so
// White's side is towards +x and the files a..h follow one another along +z. The playing
// surface is the top of the board at y = 0; a frame 4 units wide surrounds it.
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

namespace Content {

inline constexpr float kSquareSize = 4.0f;
inline constexpr float kBoardHalf = 16.0f;  // half the width of the 8 x 8 squares
inline constexpr float kFrameHalf = 20.0f;  // half the width of the board with its frame
inline constexpr float kBoardTopY = 0.0f;

inline glm::vec3 SquareCentre(int cellNumber) {
    if (cellNumber < 0 || cellNumber > 63)
        throw std::out_of_range("cellNumber " + std::to_string(cellNumber));
    return {14.0f - 4.0f * static_cast<float>(cellNumber / 8), kBoardTopY,
            4.0f * static_cast<float>(cellNumber % 8) - 14.0f};
}

// The square under a point of the board plane, or -1 off the squares.
inline int CellAt(float x, float z) {
    if (std::abs(x) >= kBoardHalf || std::abs(z) >= kBoardHalf)
        return -1;
    const int rank = static_cast<int>(std::floor((kBoardHalf - x) / kSquareSize));
    const int file = static_cast<int>(std::floor((z + kBoardHalf) / kSquareSize));
    return rank * 8 + file;
}

// Texture coordinates of a point of the board top: u follows the files (+z), v the ranks (-x).
inline glm::vec2 BoardUv(float x, float z) {
    return {(z + kFrameHalf) / (2.0f * kFrameHalf), (kFrameHalf - x) / (2.0f * kFrameHalf)};
}
// The inverse: (x, z) of a texture coordinate.
inline glm::vec2 BoardPointOfUv(glm::vec2 uv) {
    return {kFrameHalf - uv.y * 2.0f * kFrameHalf, uv.x * 2.0f * kFrameHalf - kFrameHalf};
}

}  // namespace Content
