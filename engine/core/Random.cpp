/*
 * Draws numbers from Mersenne Twister engines: one shared by the whole process, seeded from the
 * random device on first use, and one inside each SeededRandom, which global draws and reseeding
 * leave alone.
 */
#include "engine/core/Random.h"

namespace Engine {

namespace {
std::mt19937& GlobalEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

float Random::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both its bounds, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(GlobalEngine());
}

float Random::value() {
    // Both ends included, as a game's "random between a and b" promises.
    constexpr uint32_t steps = 1u << 24;
    // A float holds every integer up to 2^24 exactly, so no draw is rounded, and drawing `steps`
    // itself gives exactly 1.
    return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, steps)(GlobalEngine())) /
           static_cast<float>(steps);
}

void Random::InitState(uint32_t seed) {
    GlobalEngine().seed(seed);
}

SeededRandom::SeededRandom(int seed) : engine(static_cast<uint32_t>(seed)) {}

int SeededRandom::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
}

double SeededRandom::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace Engine
