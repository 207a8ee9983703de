#include "content/textures/Glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

namespace Content {
namespace {

constexpr float kPen = 0.065f;  // half the stroke width

using Stroke = std::vector<glm::vec2>;  // a polyline
using Glyph = std::vector<Stroke>;

Stroke Line(glm::vec2 a, glm::vec2 b) {
    return {a, b};
}

// An elliptic arc from `from` to `to` degrees (counter-clockwise when to > from).
Stroke Arc(glm::vec2 centre, glm::vec2 radius, float from, float to) {
    const int steps = std::max(6, static_cast<int>(std::abs(to - from) / 10.0f));
    Stroke s;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(from + (to - from) * static_cast<float>(i) / steps);
        s.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return s;
}

Stroke Join(Stroke a, const Stroke& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr float kX = 0.56f;  // x-height of the letters

std::array<Glyph, 16> MakeGlyphs() {
    const glm::vec2 bowl{0.205f, kX * 0.5f};
    std::array<Glyph, 16> g;
    // a: a round bowl and its stem on the right.
    g[0] = {Arc({0.27f, kX * 0.5f}, bowl, 0.0f, 360.0f), Line({0.475f, 0.0f}, {0.475f, kX})};
    // b: a tall stem on the left, the bowl on its right.
    g[1] = {Line({0.085f, 0.0f}, {0.085f, 1.0f}), Arc({0.29f, kX * 0.5f}, bowl, 0.0f, 360.0f)};
    // c: an open bowl.
    g[2] = {Arc({0.31f, kX * 0.5f}, {0.22f, kX * 0.5f}, 45.0f, 315.0f)};
    // d: the bowl and a tall stem on the right.
    g[3] = {Arc({0.27f, kX * 0.5f}, bowl, 0.0f, 360.0f), Line({0.475f, 0.0f}, {0.475f, 1.0f})};
    // e: the bar, then round from its right end over the top to the lower right.
    g[4] = {Join(Line({0.09f, kX * 0.5f}, {0.51f, kX * 0.5f}),
                 Arc({0.30f, kX * 0.5f}, {0.21f, kX * 0.5f}, 0.0f, 310.0f))};
    // f: a stem bending over to the right at the top, and its cross bar.
    g[5] = {Join(Line({0.25f, 0.0f}, {0.25f, 0.78f}),
                 Arc({0.42f, 0.78f}, {0.17f, 0.17f}, 180.0f, 45.0f)),
            Line({0.08f, kX}, {0.46f, kX})};
    // g: the bowl, and the stem going down into a hook.
    g[6] = {Arc({0.27f, kX * 0.5f}, bowl, 0.0f, 360.0f),
            Join(Line({0.475f, kX}, {0.475f, 0.0f}),
                 Arc({0.27f, 0.0f}, {0.205f, 0.2f}, 0.0f, -160.0f))};
    // h: a tall stem and an arch.
    g[7] = {Line({0.085f, 0.0f}, {0.085f, 1.0f}),
            Join(Arc({0.28f, kX - 0.2f}, {0.195f, 0.2f}, 180.0f, 0.0f),
                 Line({0.475f, kX - 0.2f}, {0.475f, 0.0f}))};
    // 1: the stem with its flag and foot.
    g[8] = {Join(Line({0.12f, 0.8f}, {0.33f, 1.0f}), Line({0.33f, 1.0f}, {0.33f, 0.0f})),
            Line({0.1f, 0.0f}, {0.54f, 0.0f})};
    // 2: a hook over the top, a diagonal down to the left, the base.
    g[9] = {Join(Join(Arc({0.31f, 0.72f}, {0.22f, 0.24f}, 160.0f, -35.0f),
                      Line({0.49f, 0.58f}, {0.07f, 0.0f})),
                 Line({0.07f, 0.0f}, {0.55f, 0.0f}))};
    // 3: two bowls open to the left.
    g[10] = {Arc({0.3f, 0.755f}, {0.2f, 0.215f}, 150.0f, -90.0f),
             Arc({0.3f, 0.28f}, {0.235f, 0.27f}, 90.0f, -150.0f)};
    // 4: the diagonal, the bar and the stem.
    g[11] = {Join(Line({0.42f, 1.0f}, {0.05f, 0.32f}), Line({0.05f, 0.32f}, {0.57f, 0.32f})),
             Line({0.42f, 1.0f}, {0.42f, 0.0f})};
    // 5: the top bar, the short stem and a bowl open to the left.
    g[12] = {Join(Join(Line({0.52f, 1.0f}, {0.13f, 1.0f}), Line({0.13f, 1.0f}, {0.1f, 0.57f})),
                  Arc({0.3f, 0.32f}, {0.235f, 0.3f}, 125.0f, -150.0f))};
    // 6: a closed bowl below and the stroke curving up from its left into the top.
    g[13] = {Arc({0.31f, 0.3f}, {0.23f, 0.3f}, 0.0f, 360.0f),
             Arc({0.6f, 0.3f}, {0.52f, 0.7f}, 180.0f, 112.0f)};
    // 7: the top bar and the long diagonal.
    g[14] = {Join(Line({0.06f, 1.0f}, {0.56f, 1.0f}), Line({0.56f, 1.0f}, {0.22f, 0.0f}))};
    // 8: a smaller loop on a larger one.
    g[15] = {Arc({0.31f, 0.765f}, {0.19f, 0.215f}, 0.0f, 360.0f),
             Arc({0.31f, 0.28f}, {0.235f, 0.27f}, 0.0f, 360.0f)};
    return g;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

float GlyphCoverage(char ch, float u, float v, float blur) {
    static const std::array<Glyph, 16> glyphs = MakeGlyphs();
    int index = -1;
    if (ch >= 'a' && ch <= 'h')
        index = ch - 'a';
    else if (ch >= '1' && ch <= '8')
        index = 8 + (ch - '1');
    if (index < 0)
        return 0.0f;
    const glm::vec2 p(u, v);
    // Far from every stroke: nothing to measure.
    if (u < -kPen - blur || u > kGlyphWidth + kPen + blur || v < kGlyphDescent - kPen - blur ||
        v > 1.0f + kPen + blur)
        return 0.0f;
    float nearest = 1e9f;
    for (const Stroke& stroke : glyphs[static_cast<std::size_t>(index)])
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, stroke[i], stroke[i + 1]));
    const float edge = std::max(blur, 1e-4f);
    return std::clamp((kPen - nearest) / edge + 0.5f, 0.0f, 1.0f);
}

}  // namespace Content
