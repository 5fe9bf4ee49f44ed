#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Orvane::Core {

class EnumerableExtensions {
public:
    // The type's default value for an empty list.
    template <class T>
    static T RandomPick(const std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        return list[Engine::Random::Range(0, static_cast<int>(list.size()))];
    }

    template <class T>
    static T RandomPick(const std::vector<T>& list, Engine::SeededRandom& random) {
        if (list.empty()) {
            return T{};
        }
        return list[random.Next(static_cast<int>(list.size()))];
    }

    // j is drawn below i, so every element leaves its place: the result is one single cycle.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            int j = Engine::Random::Range(0, i);
            if (i != j) {
                std::swap(list[i], list[j]);
            }
        }
    }
};

}  // namespace Orvane::Core
