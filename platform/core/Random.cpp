/*
 * Draws every number from one shared Mersenne Twister engine, seeded from the random device on
 * first use; reseeding restarts its sequence.
 */
#include "platform/core/Random.h"

#include <random>

namespace Platform {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 2^24 + 1 evenly spaced values including both ends, so the maximum can come out too.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, kSteps);
    // Both conversions are exact, as a float holds every integer up to 2^24.
    const float t = static_cast<float>(d(Generator())) / static_cast<float>(kSteps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace Platform
