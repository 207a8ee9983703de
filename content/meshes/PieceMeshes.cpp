#include "content/meshes/PieceMeshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/Extrude.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/PieceStyles.h"

namespace Content {
namespace {

// Builds a lathe profile bottom-up; every call continues from the last point.
class Profile {
  public:
    explicit Profile(bool faceted) : faceted(faceted) { points.push_back({0.0f, 0.0f, true}); }

    void To(float r, float y, bool sharp = false) { points.push_back({r, y, sharp || faceted}); }
    float Y() const { return points.back().y; }
    float R() const { return points.back().radius; }

    // A quarter-to-half circle bulb: from the current point round a ball of radius `radius`
    // centred on the axis at `centreY`, ending on the axis at the top.
    void BallToTop(float radius, float centreY, int steps) {
        const float startAngle = -std::asin(std::clamp((centreY - Y()) / radius, -1.0f, 1.0f));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float a = startAngle + (glm::half_pi<float>() - startAngle) * t;
            To(i == steps ? 0.0f : radius * std::cos(a), centreY + radius * std::sin(a));
        }
    }

    // A curve from the current point to (r, y), bowed inwards by `bow` at its middle.
    void Curve(float r, float y, float bow, int steps) {
        const float r0 = R(), y0 = Y();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            To(glm::mix(r0, r, t) - bow * std::sin(glm::pi<float>() * t), glm::mix(y0, y, t));
        }
    }

    std::vector<ProfilePoint> points;

  private:
    bool faceted;
};

// Base tiers (or a dome for rounded styles), from the axis up to the top of the base.
void AddBase(Profile& p, const StyleShape& s, float scale) {
    const float r = s.baseRadius * scale, h = s.baseHeight * scale;
    if (s.roundedBase) {
        p.To(r * 0.92f, 0.0f, true);
        p.To(r, h * 0.25f);
        p.To(r * 0.95f, h * 0.6f);
        p.To(r * 0.75f, h, true);
        return;
    }
    const float tierH = h / static_cast<float>(s.baseTiers);
    for (int t = 0; t < s.baseTiers; ++t) {
        const float tr = r * (1.0f - 0.12f * static_cast<float>(t));
        const float y0 = tierH * static_cast<float>(t);
        p.To(tr, y0, true);
        p.To(tr, y0 + tierH * 0.7f, true);
        p.To(tr * 0.93f, y0 + tierH, true);
    }
}

// Stem from the base to `topY`, then a collar disc; returns the collar's top.
float AddStemAndCollar(Profile& p, const StyleShape& s, float scale, float topY, float topR) {
    const float baseR = s.baseRadius * scale;
    const float bottomR = baseR * s.waist * 1.15f;
    p.To(bottomR, p.Y(), true);
    p.Curve(topR, topY, baseR * s.flare * 0.22f, s.faceted ? 2 : 4);
    const float collarR = topR * 1.45f, collarH = 0.14f * scale;
    p.To(collarR, topY, true);
    p.To(collarR, topY + collarH, true);
    p.To(topR * 0.95f, topY + collarH, true);
    return topY + collarH;
}

glm::mat4 AroundY(float angle, glm::vec3 offset) {
    return glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0, 1, 0)) *
           glm::translate(glm::mat4(1.0f), offset);
}

// Crown tips on a ring of radius `ringR` at height `y`.
void AddCrownTips(Platform::Mesh& mesh, const StyleShape& s, float scale, int count, float ringR,
                  float y, float size) {
    for (int i = 0; i < count; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        Platform::Mesh tip;
        switch (s.tip) {
            case CrownTip::Ball:
                tip = Sphere(size * scale, s.faceted ? 6 : 8, s.faceted ? 4 : 5);
                mesh.Append(tip, AroundY(a, {ringR, y + size * scale * 0.8f, 0.0f}));
                break;
            case CrownTip::Spike:
                tip = Lathe({{0.0f, 0.0f, true},
                             {size * scale, 0.0f, true},
                             {0.0f, size * scale * 3.0f, true}},
                            s.faceted ? 4 : 8);
                mesh.Append(tip, AroundY(a, {ringR, y - size * scale * 0.3f, 0.0f}));
                break;
            case CrownTip::Block: {
                const float h = size * scale;
                tip = Box({-h, 0.0f, -h * 0.9f}, {h, h * 2.2f, h * 0.9f});
                mesh.Append(tip, AroundY(a, {ringR - h * 0.3f, y - h * 0.2f, 0.0f}));
                break;
            }
        }
    }
}

// The bishop's slit: a V-shaped groove cut across the mitre on a slant, its floor `depth` deep,
// `halfWidth` each side of the plane through (0, centreY, 0) tilted `tiltDegrees` from level. The
// groove runs round the front and the sides, so it shows from every side a player sits on.
void CarveSlit(Platform::Mesh& mesh, float centreY, float halfWidth, float depth, float tiltDegrees,
               float lowestY, float highestY) {
    const float tilt = glm::radians(tiltDegrees);
    const glm::vec3 across(std::sin(tilt), std::cos(tilt), 0.0f);
    std::vector<bool> moved(mesh.vertices.size(), false);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        glm::vec3& p = mesh.vertices[i].position;
        const glm::vec2 flat(p.x, p.z);
        const float r = glm::length(flat);
        if (p.y < lowestY || r < 1e-4f)
            continue;
        const float d = std::abs(glm::dot(p - glm::vec3(0.0f, centreY, 0.0f), across));
        // Fading out on one flank, so the groove has ends instead of being a ring, and faces
        // both the owner and the opponent.
        const float back = std::clamp((p.x / r + 0.75f) / 0.35f, 0.0f, 1.0f);
        if (d >= halfWidth * 1.6f || back <= 0.0f)
            continue;
        moved[i] = true;
        // Only into the mitre's steep middle, fading out below its top (pushed in where the
        // surface is nearly level, it would fold over itself); by position alone, so the copies
        // of a vertex along a crease move together.
        const float middle = std::clamp((highestY - p.y) / (0.25f * halfWidth * 4.0f), 0.0f, 1.0f);
        const float cut = depth * std::max(0.0f, 1.0f - d / halfWidth) * back * middle;
        const float shrunk = std::max(r - cut, r * 0.3f);
        p.x *= shrunk / r;
        p.z *= shrunk / r;
    }
    // New normals where the surface bent: the mean of the faces round each vertex.
    std::vector<glm::vec3> sum(mesh.vertices.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (!moved[a] && !moved[b] && !moved[c])
            continue;
        const glm::vec3 n = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                       mesh.vertices[c].position - mesh.vertices[a].position);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (!moved[i] || glm::length(sum[i]) <= 0.0f)
            continue;
        mesh.vertices[i].normal = glm::normalize(sum[i]);
    }
}

}  // namespace

std::vector<glm::vec2> KnightHeadOutline(KnightHead head) {
    switch (head) {
        case KnightHead::Classic:
            return {{-0.55f, 0.0f},  {0.55f, 0.0f},  {0.42f, 0.5f},   {0.85f, 0.78f},
                    {1.08f, 0.92f},  {1.12f, 1.18f}, {0.95f, 1.34f},  {0.55f, 1.62f},
                    {0.28f, 1.95f},  {0.08f, 2.12f}, {-0.04f, 1.86f}, {-0.36f, 1.72f},
                    {-0.62f, 1.25f}, {-0.72f, 0.62f}};
        case KnightHead::Angular:
            return {{-0.6f, 0.0f}, {0.6f, 0.0f},   {0.5f, 0.6f},  {1.15f, 0.9f}, {1.1f, 1.3f},
                    {0.3f, 1.75f}, {0.15f, 2.15f}, {-0.2f, 1.8f}, {-0.7f, 1.3f}};
        case KnightHead::Blocky:
            // Chunky, in straight facets, but a horse's head all the same: a chest sloping to
            // the jaw, a muzzle thrust forward, a pointed ear and a mane falling down the back.
            return {{-0.62f, 0.0f}, {0.6f, 0.0f},   {0.46f, 0.55f},  {1.05f, 0.76f},
                    {1.22f, 0.92f}, {1.22f, 1.3f},  {0.5f, 1.64f},   {0.44f, 2.12f},
                    {0.12f, 1.84f}, {-0.3f, 1.86f}, {-0.66f, 1.36f}, {-0.78f, 0.6f}};
    }
    return {};
}

namespace {

Platform::Mesh BuildKnight(const StyleShape& s, float scale, float height) {
    Profile p(s.faceted);
    AddBase(p, s, scale);
    const float stemTop = height * 0.22f;
    const float collarTop = AddStemAndCollar(p, s, scale, stemTop, s.baseRadius * scale * 0.52f);
    p.To(s.baseRadius * scale * 0.45f, collarTop + 0.05f * scale, true);
    p.To(0.0f, collarTop + 0.05f * scale, true);
    Platform::Mesh mesh = Lathe(p.points, s.segments);

    std::vector<glm::vec2> outline = KnightHeadOutline(s.knight);
    const float headHeight = height - collarTop;
    const float k = headHeight / 2.12f;
    for (glm::vec2& q : outline)
        q *= k;
    // A head thick enough to look solid from behind and from the side.
    const float thickness = s.knightThickness * scale * 1.3f;
    Platform::Mesh head = ExtrudeBevelled(outline, thickness, 0.07f * scale);
    mesh.Append(head,
                glm::translate(glm::mat4(1.0f), {0.0f, collarTop - 0.02f * scale, -0.1f * k}));
    // Eyes, so the head reads as a head from further away.
    for (float side : {-1.0f, 1.0f}) {
        Platform::Mesh eye = Sphere(0.09f * scale, 8, 5);
        mesh.Append(eye, glm::translate(glm::mat4(1.0f),
                                        {side * thickness, collarTop + 1.45f * k, 0.42f * k}));
    }
    return mesh;
}

Platform::Mesh BuildLathePiece(const StyleShape& s, PieceKind kind, float scale, float height) {
    Profile p(s.faceted);
    AddBase(p, s, scale);
    const float baseR = s.baseRadius * scale;
    Platform::Mesh extras;
    switch (kind) {
        case PieceKind::Pawn: {
            const float collarTop = AddStemAndCollar(p, s, scale, height * 0.5f, baseR * 0.33f);
            const float ballR = (height - collarTop) * 0.52f;
            p.To(ballR * 0.45f, collarTop, true);
            p.BallToTop(ballR, height - ballR, s.faceted ? 3 : 6);
            break;
        }
        case PieceKind::Bishop: {
            const float collarTop = AddStemAndCollar(p, s, scale, height * 0.45f, baseR * 0.3f);
            const float mitreTop = height - 0.22f * scale;
            const float bulge = baseR * 0.54f;
            // A tall, pointed mitre with a slanted slit: what tells a bishop from a pawn.
            p.To(bulge * 0.55f, collarTop, true);
            p.Curve(bulge, collarTop + (mitreTop - collarTop) * 0.38f, -bulge * 0.25f,
                    s.faceted ? 3 : 8);
            p.Curve(0.08f * scale, mitreTop, -bulge * 0.18f, s.faceted ? 4 : 12);
            p.BallToTop(0.13f * scale, mitreTop + 0.08f * scale, s.faceted ? 2 : 5);
            Platform::Mesh mitre =
                Lathe(p.points, s.faceted ? s.segments : std::max(s.segments, 48));
            CarveSlit(mitre, collarTop + (mitreTop - collarTop) * 0.58f, 0.13f * scale,
                      bulge * 0.3f, 30.0f, collarTop + 0.1f * scale,
                      collarTop + (mitreTop - collarTop) * 0.85f);
            return mitre;
        }
        case PieceKind::Rook: {
            const float towerR = baseR * 0.72f;
            const float bodyTop = height * 0.78f;
            p.To(towerR * 0.92f, p.Y(), true);
            p.Curve(towerR * 0.82f, bodyTop, baseR * s.flare * 0.08f, s.faceted ? 2 : 4);
            p.To(towerR * 1.08f, bodyTop + 0.08f * scale, true);
            const float rimTop = height - 0.3f * scale;
            p.To(towerR * 1.08f, rimTop, true);
            p.To(towerR * 0.7f, rimTop, true);
            p.To(towerR * 0.7f, rimTop - 0.15f * scale, true);
            p.To(0.0f, rimTop - 0.15f * scale, true);
            const int merlons = s.tip == CrownTip::Block ? 4 : 6;
            for (int i = 0; i < merlons; ++i) {
                const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) /
                                static_cast<float>(merlons);
                const float w = towerR * 0.38f;
                Platform::Mesh merlon = Box({-0.2f * towerR, 0.0f, -w * 0.5f},
                                            {0.2f * towerR, 0.36f * scale, w * 0.5f});
                extras.Append(merlon, AroundY(a, {towerR * 0.88f, rimTop - 0.05f * scale, 0.0f}));
            }
            break;
        }
        case PieceKind::Queen:
        case PieceKind::King: {
            const bool queen = kind == PieceKind::Queen;
            // The king's cross is bold and rises well above its crown, so that it tells the king
            // from the queen from across the board in every look.
            const float crownTop = height - (queen ? 0.45f : 1.25f) * scale;
            const float collarTop =
                AddStemAndCollar(p, s, scale, crownTop - 0.95f * scale, baseR * 0.3f);
            const float rimR = baseR * (queen ? 0.62f : 0.55f);
            p.To(baseR * 0.28f, collarTop, true);
            p.Curve(rimR, crownTop, -rimR * 0.12f, s.faceted ? 2 : 5);
            p.To(rimR * 0.82f, crownTop, true);
            if (queen) {
                p.To(rimR * 0.5f, crownTop + 0.1f * scale);
                p.BallToTop(0.2f * scale, height - 0.2f * scale, s.faceted ? 2 : 5);
                AddCrownTips(extras, s, scale, 8, rimR * 0.95f, crownTop, 0.1f);
            } else {
                p.To(rimR * 0.6f, crownTop + 0.18f * scale);
                p.To(0.0f, crownTop + 0.3f * scale, true);
                const float c = 0.18f * scale, base = crownTop + 0.2f * scale;
                extras.Append(Box({-c, base, -c}, {c, height, c}));
                const float armY = base + (height - base) * 0.62f;
                extras.Append(Box({-c * 3.4f, armY - c, -c}, {c * 3.4f, armY + c, c}));
                AddCrownTips(extras, s, scale, 5, rimR * 0.93f, crownTop, 0.07f);
            }
            break;
        }
        case PieceKind::Knight:
            break;
    }
    Platform::Mesh mesh = Lathe(p.points, s.segments);
    if (!extras.vertices.empty())
        mesh.Append(extras);
    return mesh;
}

// Overall height of each kind in the default style, before the style's own factors.
float KindHeight(PieceKind kind) {
    switch (kind) {
        case PieceKind::Pawn:
            return 2.4f;
        case PieceKind::Knight:
            return 3.2f;
        case PieceKind::Bishop:
            return 3.6f;
        case PieceKind::Rook:
            return 2.9f;
        case PieceKind::Queen:
            return 4.1f;
        case PieceKind::King:
            return 4.6f;
    }
    return 3.0f;
}

}  // namespace

Platform::Mesh BuildPieceMesh(int style, PieceKind kind) {
    const StyleShape& s = PieceStyleShape(style);
    const float height = KindHeight(kind) * s.scale * s.tallness;
    Platform::Mesh mesh = kind == PieceKind::Knight ? BuildKnight(s, s.scale, height)
                                                    : BuildLathePiece(s, kind, s.scale, height);
    mesh.name = s.name + " " + PieceKindName(kind);
    PlaceBaseAt(mesh, -StyleMeshOrigin(style, kind));
    return mesh;
}

}  // namespace Content
