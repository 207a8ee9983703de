#pragma once
// Small generated meshes and a camera for the window tests.
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/RenderList.h"

namespace SdlTest {

// Axis-aligned box centred on the origin, outward normals, counter-clockwise faces.
Platform::Mesh Box(glm::vec3 size);
// A bar of `size` whose lower half follows bone 0 and upper half bone 1.
Platform::Mesh TwoBoneBar(glm::vec3 size);

// Looks at the origin from above and in front, as the game camera looks at the board.
Platform::CameraView BoardCamera(int width, int height);

// Pixel (column, row from the top) where a world point lands.
glm::ivec2 ToPixel(const Platform::CameraView& camera, glm::vec3 world, int width, int height);

}  // namespace SdlTest
