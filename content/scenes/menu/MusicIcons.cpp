/*
 * Draws the two music icons pixel by pixel from simple shape tests, with no image file involved.
 * Each pixel centre is mapped to the unit square, dropped if it falls outside a round disc, and
 * then coloured as speaker, as waves or cross, or as plain disc. The two public functions each
 * keep their finished picture in a static, so it is drawn on the first request only.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "content/scenes/menu/MenuPictures.h"

namespace Content {

namespace {

constexpr int kIconSize = 128;

// Distance from p to the segment a-b.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping keeps the nearest point between the two ends, which gives the strokes round caps.
    // The ends must differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

bool InSpeaker(glm::vec2 p) {
    // A box and a cone opening to the right, centred a little left of the middle.
    if (p.x >= 0.22f && p.x <= 0.36f && p.y >= 0.40f && p.y <= 0.60f)
        return true;
    if (p.x >= 0.36f && p.x <= 0.54f) {
        const float t = (p.x - 0.36f) / 0.18f;
        // The half height grows from 0.10, which matches the box at x = 0.36, to 0.28 at x = 0.54.
        const float half = 0.10f + t * 0.18f;
        return std::abs(p.y - 0.5f) <= half;
    }
    return false;
}

bool OnWaves(glm::vec2 p) {
    const glm::vec2 centre{0.50f, 0.5f};
    const glm::vec2 d = p - centre;
    // Keeps only what lies to the right within 0.8 radians of horizontal, about 46 degrees up or
    // down, so the rings become arcs.
    if (d.x <= 0.0f || std::abs(std::atan2(d.y, d.x)) > 0.8f)
        return false;
    const float r = glm::length(d);
    // Two bands, 0.142 to 0.198 and 0.262 to 0.318 from the centre.
    return std::abs(r - 0.17f) < 0.028f || std::abs(r - 0.29f) < 0.028f;
}

bool OnCross(glm::vec2 p) {
    return SegmentDistance(p, {0.62f, 0.36f}, {0.84f, 0.64f}) < 0.035f ||
           SegmentDistance(p, {0.62f, 0.64f}, {0.84f, 0.36f}) < 0.035f;
}

Platform::TexturePtr MakeIcon(bool musicOn) {
    auto texture = std::make_shared<Platform::Texture2D>();
    texture->name = musicOn ? "Music on" : "Music off";
    texture->width = texture->height = kIconSize;
    texture->repeat = false;
    // Starts fully transparent, so the pixels skipped outside the disc need no writing.
    texture->rgba.assign(static_cast<std::size_t>(kIconSize) * kIconSize * 4, 0);
    const glm::vec3 disc =
        musicOn ? glm::vec3(0.16f, 0.42f, 0.78f) : glm::vec3(0.35f, 0.36f, 0.40f);
    const glm::vec3 mark = musicOn ? glm::vec3(1.0f) : glm::vec3(0.95f, 0.55f, 0.5f);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            // Picture rows run from v = 0 at the bottom.
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / kIconSize,
                              (static_cast<float>(y) + 0.5f) / kIconSize};
            const float r = glm::length(p - glm::vec2(0.5f));
            if (r > 0.48f)
                continue;
            glm::vec3 colour = disc;
            if (InSpeaker(p))
                colour = glm::vec3(1.0f);
            else if (musicOn ? OnWaves(p) : OnCross(p))
                colour = mark;
            // Fades the rim over the last pixel: at r = 0.476 the alpha is about 0.51, and from
            // 1/128 inside the edge it is 1.
            const float alpha = std::clamp((0.48f - r) * kIconSize, 0.0f, 1.0f);
            std::uint8_t* px = &texture->rgba[(static_cast<std::size_t>(y) * kIconSize + x) * 4];
            px[0] = static_cast<std::uint8_t>(colour.x * 255.0f);
            px[1] = static_cast<std::uint8_t>(colour.y * 255.0f);
            px[2] = static_cast<std::uint8_t>(colour.z * 255.0f);
            px[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    return texture;
}

}  // namespace

Platform::TexturePtr MusicOnPicture() {
    static const Platform::TexturePtr picture = MakeIcon(true);
    return picture;
}

Platform::TexturePtr MusicOffPicture() {
    static const Platform::TexturePtr picture = MakeIcon(false);
    return picture;
}

}  // namespace Content
