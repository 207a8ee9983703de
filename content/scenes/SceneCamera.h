#pragma once
// The main camera and the light of the game scenes and of the character lineup. The light is the
// same everywhere; where the camera stands depends on what the scene shows.
#include <glm/glm.hpp>

namespace Content {

struct CameraPlacement {
    glm::vec3 position;
    glm::vec3 lookAt;
};

// From White's side, high enough that a piece hides little of the squares behind it.
inline constexpr CameraPlacement kPlainPiecesCamera{{33.0f, 42.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
// From White's side and lower than over the plain pieces, so the characters are seen from the
// side rather than from above.
inline constexpr CameraPlacement kCharactersCamera{{36.0f, 34.0f, 0.0f}, {1.5f, 0.0f, 0.0f}};

// "Main Camera" (tagged MainCamera) where `placement` puts it, and "Directional Light".
void BuildCameraAndLight(const CameraPlacement& placement);

}  // namespace Content
