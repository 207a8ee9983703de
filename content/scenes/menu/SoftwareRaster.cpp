/*
 * Draws meshes into a texture on the CPU. SetCamera fixes the matrix that takes world points to
 * clip space, Clear fills the colour and depth buffers, and Draw transforms the vertices and
 * passes each index triple to DrawTriangle, which tests depth per sample and takes the colour from
 * Shade. Finish averages blocks of samples into bytes. Colours are computed during Draw, so camera
 * and light must be set before it, and Clear wipes whatever was drawn earlier.
 */
#include "content/scenes/menu/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"

namespace Content {

namespace {

// Samples per output pixel along each axis: at 2, a 100 x 50 picture is drawn into 200 x 100
// buffers.
constexpr int kSupersample = 2;
constexpr float kAmbient = 0.38f;

// Bilinear mix of the four texels around `uv`. Empty or too short pixel data gives white, which
// leaves the material's colour unchanged when Shade multiplies by it.
glm::vec4 SampleTexture(const Platform::Texture2D& texture, glm::vec2 uv) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() < static_cast<std::size_t>(texture.width) * texture.height * 4)
        return glm::vec4(1.0f);
    auto wrap = [&](int v, int size) {
        // In C++ the remainder keeps the sign, so the size is added and reduced again: -1 of 4
        // gives -1, then 3.
        if (texture.repeat)
            return ((v % size) + size) % size;
        return std::clamp(v, 0, size - 1);
    };
    // Texel centres lie at half steps, hence the 0.5: with width 4, uv.x 0.5 gives x 1.5, an equal
    // mix of texels 1 and 2.
    const float x = uv.x * static_cast<float>(texture.width) - 0.5f;
    const float y = uv.y * static_cast<float>(texture.height) - 0.5f;
    // A plain cast would turn -0.5 into 0; floor gives -1 and keeps the mix fractions between 0
    // and 1.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto texel = [&](int tx, int ty) {
        const std::size_t at = (static_cast<std::size_t>(wrap(ty, texture.height)) * texture.width +
                                static_cast<std::size_t>(wrap(tx, texture.width))) *
                               4;
        return glm::vec4(texture.rgba[at], texture.rgba[at + 1], texture.rgba[at + 2],
                         texture.rgba[at + 3]) /
               255.0f;
    };
    const glm::vec4 top = glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx);
    const glm::vec4 bottom = glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx);
    return glm::mix(top, bottom, fy);
}

// Twice the signed area of triangle a, b, p; the sign tells on which side of the line a-b the
// point lies.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

// Sizes below 1 become 1, so the buffers are never empty and the aspect ratio never divides by
// zero. Members initialise in declaration order: the output size must stay declared before the
// buffer size, and that before the vectors.
SoftwareRaster::SoftwareRaster(int width_, int height_)
    : outWidth(std::max(1, width_)),
      outHeight(std::max(1, height_)),
      width(outWidth * kSupersample),
      height(outHeight * kSupersample),
      colour(static_cast<std::size_t>(width) * height, glm::vec4(0.0f)),
      depth(static_cast<std::size_t>(width) * height, 1.0f) {}

void SoftwareRaster::SetCamera(const glm::vec3& eye_, const glm::vec3& target, float fieldOfView) {
    eye = eye_;
    // The scenes' camera: +Z forward, +X right, +Y up, which mirrors a right-handed view.
    const glm::quat rotation = Platform::LookRotation(target - eye);
    const glm::mat4 rigid = glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation);
    // The inverse brings the world into camera space with +Z ahead; the flip suits
    // glm::perspective, which looks along -Z. A point 5 ahead gets z -5 and so clip w 5.
    const glm::mat4 view =
        glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(rigid);
    const glm::mat4 projection =
        glm::perspective(glm::radians(fieldOfView),
                         static_cast<float>(width) / static_cast<float>(height), 0.5f, 500.0f);
    viewProjection = projection * view;
}

void SoftwareRaster::Clear(const glm::vec4& top, const glm::vec4& bottom) {
    for (int y = 0; y < height; ++y) {
        // Row 0 is the bottom one, so t grows upwards: with 4 rows, row 0 has t 0.125 and is
        // mostly `bottom`.
        const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const glm::vec4 c = glm::mix(bottom, top, t);
        std::fill_n(colour.begin() + static_cast<std::ptrdiff_t>(y) * width, width, c);
    }
    std::fill(depth.begin(), depth.end(), 1.0f);
}

void SoftwareRaster::Draw(const Platform::Mesh& mesh, const glm::mat4& model,
                          const Platform::Material& material) {
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling, and
    // needs an invertible model matrix. Lengths may change; Shade normalises them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    std::vector<Varying> transformed;
    transformed.reserve(mesh.vertices.size());
    for (const Platform::Vertex& v : mesh.vertices) {
        const glm::vec4 world = model * glm::vec4(v.position, 1.0f);
        transformed.push_back(
            {viewProjection * world, glm::vec3(world), normalMatrix * v.normal, v.uv});
    }
    // One or two leftover indices are ignored: 7 indices give two triangles. Every index must name
    // an existing vertex, as the lookup is unchecked.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const auto at = [&](std::size_t k) -> const Varying& {
            return transformed[mesh.indices[t + k]];
        };
        DrawTriangle(at(0), at(1), at(2), material);
    }
}

void SoftwareRaster::DrawTriangle(const Varying& a, const Varying& b, const Varying& c,
                                  const Platform::Material& material) {
    // Everything the previews show lies well in front of the camera; a triangle reaching
    // behind it is left out rather than clipped.
    if (a.clip.w <= 0.01f || b.clip.w <= 0.01f || c.clip.w <= 0.01f)
        return;
    const Varying* v[3] = {&a, &b, &c};
    glm::vec2 screen[3];
    float z[3], invW[3];
    for (int k = 0; k < 3; ++k) {
        invW[k] = 1.0f / v[k]->clip.w;
        const glm::vec3 ndc = glm::vec3(v[k]->clip) * invW[k];
        // Maps -1..1 to buffer pixels without flipping y, so row 0 stays at the bottom: x 0 in a
        // 200 wide buffer lands at 100.
        screen[k] = {(ndc.x + 1.0f) * 0.5f * static_cast<float>(width),
                     (ndc.y + 1.0f) * 0.5f * static_cast<float>(height)};
        z[k] = ndc.z * 0.5f + 0.5f;
    }
    // The sign depends on the winding. Triangles with almost no area are dropped because the
    // weights below divide by it.
    const float area = Edge(screen[0], screen[1], screen[2]);
    if (std::abs(area) < 1e-8f)
        return;
    const int minX = std::max(
        0, static_cast<int>(std::floor(std::min({screen[0].x, screen[1].x, screen[2].x}))));
    const int maxX = std::min(
        width - 1, static_cast<int>(std::ceil(std::max({screen[0].x, screen[1].x, screen[2].x}))));
    const int minY = std::max(
        0, static_cast<int>(std::floor(std::min({screen[0].y, screen[1].y, screen[2].y}))));
    const int maxY = std::min(
        height - 1, static_cast<int>(std::ceil(std::max({screen[0].y, screen[1].y, screen[2].y}))));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Dividing by the signed area makes the inside weights positive for either winding, so
            // both faces are drawn: area -8 with edges -2, -2 and -4 gives 0.25, 0.25 and 0.5.
            float w0 = Edge(screen[1], screen[2], p) / area;
            float w1 = Edge(screen[2], screen[0], p) / area;
            float w2 = Edge(screen[0], screen[1], p) / area;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f)
                continue;
            const float depthHere = w0 * z[0] + w1 * z[1] + w2 * z[2];
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            // At equal depth the triangle drawn first stays. Depth below 0 lies before the near
            // plane; depth 1 or more fails against the cleared buffer.
            if (depthHere >= depth[at] || depthHere < 0.0f)
                continue;
            depth[at] = depthHere;
            // Perspective-correct weights for the surface values.
            const float p0 = w0 * invW[0], p1 = w1 * invW[1], p2 = w2 * invW[2];
            const float sum = p0 + p1 + p2;
            const float q0 = p0 / sum, q1 = p1 / sum, q2 = p2 / sum;
            const glm::vec3 world = a.world * q0 + b.world * q1 + c.world * q2;
            const glm::vec3 normal = a.normal * q0 + b.normal * q1 + c.normal * q2;
            const glm::vec2 uv = a.uv * q0 + b.uv * q1 + c.uv * q2;
            colour[at] = glm::vec4(Shade(world, normal, uv, material), 1.0f);
        }
    }
}

glm::vec3 SoftwareRaster::Shade(const glm::vec3& world, glm::vec3 normal, const glm::vec2& uv,
                                const Platform::Material& material) const {
    const float length = glm::length(normal);
    // Blending corner normals shortens them, so the length is restored; a zero normal becomes
    // straight up to avoid dividing by zero.
    normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 toEye = glm::normalize(eye - world);
    if (glm::dot(normal, toEye) < 0.0f)
        normal = -normal;  // the inside of a shape seen through an open edge
    glm::vec4 base = material.color;
    if (material.texture)
        base *= SampleTexture(*material.texture, uv * material.textureScale);
    const glm::vec3 toLight = -lightDirection;
    const float diffuse = std::max(0.0f, glm::dot(normal, toLight));
    const glm::vec3 halfway = glm::normalize(toLight + toEye);
    // Shininess narrows and strengthens the highlight together: 0 removes it, 0.5 gives exponent
    // 53 and a peak of 0.3.
    const float exponent = 8.0f + material.shininess * 90.0f;
    const float specular =
        material.shininess * 0.6f * std::pow(std::max(0.0f, glm::dot(normal, halfway)), exponent);
    const glm::vec3 lit = glm::vec3(base) * (kAmbient + (1.0f - kAmbient) * diffuse) +
                          glm::vec3(specular) + material.emission;
    return glm::clamp(lit, glm::vec3(0.0f), glm::vec3(1.0f));
}

Platform::TexturePtr SoftwareRaster::Finish(const std::string& name) const {
    auto picture = std::make_shared<Platform::Texture2D>();
    picture->name = name;
    picture->width = outWidth;
    picture->height = outHeight;
    picture->repeat = false;
    picture->rgba.resize(static_cast<std::size_t>(outWidth) * outHeight * 4);
    constexpr float kSamples = static_cast<float>(kSupersample * kSupersample);
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            glm::vec4 sum(0.0f);
            // Output pixel (3, 1) averages columns 6 and 7 of rows 2 and 3.
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx)
                    sum += colour[static_cast<std::size_t>(y * kSupersample + sy) * width +
                                  static_cast<std::size_t>(x * kSupersample + sx)];
            // Alpha is averaged too: over a see-through background, an edge pixel with two of four
            // samples covered gets alpha 0.5.
            const glm::vec4 c = glm::clamp(sum / kSamples, glm::vec4(0.0f), glm::vec4(1.0f));
            std::uint8_t* px = &picture->rgba[(static_cast<std::size_t>(y) * outWidth + x) * 4];
            for (int k = 0; k < 4; ++k)
                px[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
        }
    }
    return picture;
}

}  // namespace Content
