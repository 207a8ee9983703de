#pragma once
// Deterministic noise for procedural textures and sounds: a hashed value noise and its fractal sum.
#include <cstdint>

namespace Content {

// A well-mixed 32-bit hash of three integers.
std::uint32_t Hash3(int x, int y, int seed);
// Uniform value in [0, 1) from a hash.
float HashUnit(int x, int y, int seed);
// Smooth value noise in [0, 1].
float ValueNoise(float x, float y, int seed);
// Sum of `octaves` octaves of value noise, in [0, 1].
float Fbm(float x, float y, int octaves, int seed);

}  // namespace Content
