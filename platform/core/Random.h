#pragma once
// Uniform random numbers for the scenes (idle choices, music tracks). Main thread; seedable so
// tests are reproducible.
#include <cstdint>

namespace Platform {

struct Random {
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static void InitState(std::uint32_t seed);
};

}  // namespace Platform
