#pragma once
// Where the squares are in the scene: the one mapping between a square and the board plane,
// shared by the match, the presentation and the scene content. Squares are 4 units wide on the
// x/z plane; cellNumber c (rank * 8 + file, a1 = 0, h8 = 63) has its centre at
// x = 14 - 4 * (c / 8), z = 4 * (c % 8) - 14, so White's side is towards +x and the files a..h
// follow one another along +z. The playing surface is the plane y = 0.
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

namespace Assets::Project::Kestrix {

// How far a touch reaches into the scene. A camera that frames the whole board on a narrow
// (portrait) screen stands well over 100 units from the board, so the reach is measured in
// hundreds of units.
inline constexpr float kTouchReach = 1000.0f;

inline constexpr float kSquareSize = 4.0f;
inline constexpr float kBoardHalf = 16.0f;  // half the width of the 8 x 8 squares

// The centre of a square on the board plane; std::out_of_range outside 0..63.
inline glm::vec3 SquareCentre(int cellNumber) {
    if (cellNumber < 0 || cellNumber > 63) {
        // Built by appending: GCC 12 warns falsely about operator+ on a short literal.
        std::string message("cellNumber ");
        message.append(std::to_string(cellNumber));
        throw std::out_of_range(message);
    }
    return {14.0f - kSquareSize * static_cast<float>(cellNumber / 8), 0.0f,
            kSquareSize * static_cast<float>(cellNumber % 8) - 14.0f};
}

// The square under a point of the board plane, or -1 off the squares.
inline int CellAt(float x, float z) {
    if (std::abs(x) >= kBoardHalf || std::abs(z) >= kBoardHalf)
        return -1;
    const int rank = static_cast<int>(std::floor((kBoardHalf - x) / kSquareSize));
    const int file = static_cast<int>(std::floor((z + kBoardHalf) / kSquareSize));
    return rank * 8 + file;
}

}  // namespace Assets::Project::Kestrix
