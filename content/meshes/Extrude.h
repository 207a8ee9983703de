#pragma once
// Extrusion of a flat outline into a slab with bevelled edges (the knight's head and other
// cut-out shapes). The outline lies in the (z, y) plane and the slab is extruded along x.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace Content {

// Ear-clipping triangulation of a simple polygon; returns index triples into `polygon`,
// counter-clockwise in the polygon's plane.
std::vector<std::uint32_t> TriangulatePolygon(const std::vector<glm::vec2>& polygon);

// `outline` is a simple polygon (either winding) with points (z, y). The slab spans
// x in [-halfWidth, halfWidth]; its rims are cut back by `bevel`. Flat shaded.
Platform::Mesh ExtrudeBevelled(const std::vector<glm::vec2>& outline, float halfWidth, float bevel);

}  // namespace Content
