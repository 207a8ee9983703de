#pragma once
// Textures painted by our own code: the five board tops (squares, frame and labels in one
// image, so a board is one draw) and the colour palettes the characters are painted from.
#include <array>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace Content {

inline constexpr int kBoardCount = 5;
inline constexpr int kBoardTextureSize = 512;

// Board numbers 1..5: wood, marble, slate, glass, garden. Throws std::out_of_range otherwise.
Platform::Texture2D MakeBoardTexture(int boardNo, int size = kBoardTextureSize);
const char* BoardName(int boardNo);

// A 4 x 4 palette of flat colours, 8 texels per cell, clamped.
inline constexpr int kPaletteSize = 16;
using Palette = std::array<glm::vec3, kPaletteSize>;
Platform::Texture2D MakePaletteTexture(const Palette& colours, const std::string& name);
// The centre of palette cell `index` in texture coordinates.
glm::vec2 PaletteUv(int index);

}  // namespace Content
