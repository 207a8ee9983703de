/*
 * Turns a flat outline into a closed solid with bevelled edges. ExtrudeBevelled makes the outline
 * counter-clockwise, shrinks a copy for the two end faces, joins four rings with flat-shaded bands
 * and closes the ends with triangles from TriangulatePolygon. Both the inset and the ear clipping
 * rely on counter-clockwise order, so orientation is settled first in each public function.
 */
#include "content/meshes/Extrude.h"

#include <algorithm>
#include <stdexcept>

#include "content/meshes/MeshBuilder.h"

namespace Content {
namespace {

// Shoelace sum, with the modulo closing the loop; positive for counter-clockwise outlines.
float SignedArea(const std::vector<glm::vec2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Positive when the path o, a, b turns left, zero when the points are in line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a counter-clockwise triangle. Points on an edge count as inside.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// The outline moved inwards by `distance` (miter offset, limited at sharp corners).
std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& ccw, float distance) {
    // Output point i belongs to input point i, which lets the rings be joined index by index.
    // Neighbouring points must differ, since a zero-length edge cannot be normalized.
    std::vector<glm::vec2> out(ccw.size());
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = ccw[(i + n - 1) % n], cur = ccw[i], next = ccw[(i + 1) % n];
        const glm::vec2 d0 = glm::normalize(cur - prev), d1 = glm::normalize(next - cur);
        const glm::vec2 n0(-d0.y, d0.x), n1(-d1.y, d1.x);  // inward for a counter-clockwise outline
        glm::vec2 miter = n0 + n1;
        const float len = glm::length(miter);
        miter = len > 1e-4f ? miter / len : n0;
        // Dividing by the cosine keeps the edges `distance` apart: a right-angled corner moves
        // 1.41 times as far. The floor of 0.5 limits sharp corners to twice the distance.
        const float cosHalf = std::max(glm::dot(miter, n0), 0.5f);
        out[i] = cur + miter * (distance / cosHalf);
    }
    return out;
}

// Each triangle gets its own three vertices so that the face normal is not shared and edges stay
// hard. Triangles with almost no area are dropped, as they have no usable normal.
void AddFlatTriangle(Platform::Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua,
                     glm::vec2 ub, glm::vec2 uc) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len <= 1e-9f)
        return;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
        Platform::Vertex v;
        v.position = p;
        v.normal = n / len;
        v.uv = uv;
        mesh.vertices.push_back(v);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

}  // namespace

// Ear clipping: cuts off one convex corner at a time while no other remaining point lies in it.
// The indices refer to `polygon` as passed in, even when the walk is reversed. Fewer than three
// points give an empty result, and a 12-point outline gives 10 triangles.
std::vector<std::uint32_t> TriangulatePolygon(const std::vector<glm::vec2>& polygon) {
    std::vector<std::uint32_t> result;
    if (polygon.size() < 3)
        return result;
    std::vector<std::uint32_t> remaining(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i)
        remaining[i] = static_cast<std::uint32_t>(i);
    if (SignedArea(polygon) < 0.0f)
        std::reverse(remaining.begin(), remaining.end());

    std::size_t guard = 0;
    while (remaining.size() > 3 && guard < polygon.size() * polygon.size()) {
        ++guard;
        bool clipped = false;
        const std::size_t n = remaining.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t ia = remaining[(i + n - 1) % n], ib = remaining[i],
                                ic = remaining[(i + 1) % n];
            const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            // Corners in line with their neighbours are passed over too, as they would give an
            // empty triangle.
            if (Cross(a, b, c) <= 0.0f)
                continue;  // reflex corner
            bool empty = true;
            for (std::uint32_t k : remaining) {
                if (k == ia || k == ib || k == ic)
                    continue;
                if (InsideTriangle(polygon[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            result.insert(result.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // `remaining` has just changed, so the search starts afresh with the new neighbours.
            break;
        }
        if (!clipped)
            throw std::invalid_argument("outline is not a simple polygon");
    }
    if (remaining.size() == 3)
        result.insert(result.end(), {remaining[0], remaining[1], remaining[2]});
    return result;
}

Platform::Mesh ExtrudeBevelled(const std::vector<glm::vec2>& outline, float halfWidth,
                               float bevel) {
    std::vector<glm::vec2> ccw = outline;
    if (SignedArea(ccw) < 0.0f)
        std::reverse(ccw.begin(), ccw.end());
    const std::vector<glm::vec2> inset = Inset(ccw, bevel);
    const std::size_t n = ccw.size();

    glm::vec2 lo = ccw.front(), hi = ccw.front();
    for (glm::vec2 p : ccw)
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    // The lower limit avoids dividing by zero for an outline with no width or height.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-3f));
    auto uvOf = [&](glm::vec2 p) { return (p - lo) / extent; };

    // Four rings from x = -halfWidth to +halfWidth: inset, full, full, inset.
    const float xs[4] = {-halfWidth, -halfWidth + bevel, halfWidth - bevel, halfWidth};
    auto ringPoint = [&](int ring, std::size_t i) {
        const glm::vec2 p = (ring == 0 || ring == 3) ? inset[i] : ccw[i];
        // The outline's x becomes z and its y stays up, so the solid is extruded across x.
        return glm::vec3(xs[ring], p.y, p.x);
    };

    Platform::Mesh mesh;
    mesh.name = "extrusion";
    // Three bands of two triangles per outline edge: bevel, side, bevel. A 12-point outline gives
    // 72.
    for (int ring = 0; ring < 3; ++ring) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const glm::vec3 a = ringPoint(ring, i), b = ringPoint(ring, j);
            const glm::vec3 c = ringPoint(ring + 1, j), d = ringPoint(ring + 1, i);
            const glm::vec2 ua = uvOf(ccw[i]), ub = uvOf(ccw[j]);
            AddFlatTriangle(mesh, a, b, c, ua, ub, ub);
            AddFlatTriangle(mesh, a, c, d, ua, ub, ua);
        }
    }
    // The indices are valid for both end rings because these use the same inset points.
    const std::vector<std::uint32_t> cap = TriangulatePolygon(inset);
    for (std::size_t t = 0; t + 2 < cap.size(); t += 3) {
        const std::uint32_t i0 = cap[t], i1 = cap[t + 1], i2 = cap[t + 2];
        // The sides run i -> j on ring 0 and j -> i on ring 3; the caps run the other way.
        AddFlatTriangle(mesh, ringPoint(0, i0), ringPoint(0, i2), ringPoint(0, i1), uvOf(inset[i0]),
                        uvOf(inset[i2]), uvOf(inset[i1]));
        AddFlatTriangle(mesh, ringPoint(3, i0), ringPoint(3, i1), ringPoint(3, i2), uvOf(inset[i0]),
                        uvOf(inset[i1]), uvOf(inset[i2]));
    }
    // Which way the caps face depends on the outline's handedness in 3D; settle it once.
    if (SignedVolume(mesh) < 0.0f)
        FlipWinding(mesh);
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace Content
