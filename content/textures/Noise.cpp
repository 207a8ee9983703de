/*
 * Turns lattice points into repeatable noise: Fbm sums octaves of ValueNoise, which smoothly
 * blends four HashUnit corners, which in turn scale Hash3. No state is kept between calls.
 */
#include "content/textures/Noise.h"

#include <cmath>

namespace Content {

std::uint32_t Hash3(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float HashUnit(int x, int y, int seed) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Hash3(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise(float x, float y, int seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    const float sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
    const float a = HashUnit(ix, iy, seed), b = HashUnit(ix + 1, iy, seed);
    const float c = HashUnit(ix, iy + 1, seed), d = HashUnit(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

float Fbm(float x, float y, int octaves, int seed) {
    float sum = 0.0f, amplitude = 0.5f, norm = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * ValueNoise(x, y, seed + o * 101);
        norm += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    // Dividing by the summed weights keeps the range: three octaves weigh 0.5 + 0.25 + 0.125 =
    // 0.875. octaves must be at least 1.
    return sum / norm;
}

}  // namespace Content
