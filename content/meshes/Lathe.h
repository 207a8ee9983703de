#pragma once
// Surfaces of revolution: a profile in the (radius, height) half-plane spun around the y axis.
// The profile runs from the bottom to the top; a point with radius 0 closes the surface on the
// axis, so a profile that starts and ends on the axis gives a closed solid.
#include <vector>

#include "platform/render/Mesh.h"

namespace Content {

struct ProfilePoint {
    float radius = 0.0f;
    float y = 0.0f;
    bool sharp = false;  // a crease: the two segments meeting here do not share a normal
};

// Creases are also made wherever the profile turns by more than `creaseDegrees`.
Platform::Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments,
                     float creaseDegrees = 40.0f);

}  // namespace Content
