#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The global unseeded generator. Float ranges include both ends; int ranges exclude the upper bound.
class Random {
public:
    static float Range(float min, float max);
    static int Range(int min, int max);
    // A float in [0, 1], both ends included.
    static float value();
    // Reseeds the global generator; for tests that need a repeatable run.
    static void InitState(uint32_t seed);
};

// A deterministic generator whose sequence depends only on its seed.
class SeededRandom {
public:
    explicit SeededRandom(int seed);
    // An integer in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // A double in [0, 1).
    double NextDouble();

private:
    std::mt19937 engine;
};

}  // namespace Engine
