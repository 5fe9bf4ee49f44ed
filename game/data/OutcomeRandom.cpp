/*
 * Takes floats from a replaceable source. Both Range overloads draw through Value, so an installed
 * generator feeds them too.
 */
#include "game/data/OutcomeRandom.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace Project {

namespace {
std::function<float()>& Source() {
    static std::function<float()> source;
    return source;
}
}  // namespace

void OutcomeRandom::SetSource(std::function<float()> source) {
    Source() = std::move(source);
}

float OutcomeRandom::Value() {
    return Source() ? Source()() : Engine::Random::value();
}

float OutcomeRandom::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    return min + (max - min) * Value();
}

int OutcomeRandom::Range(int min, int max) {
    // Returns without drawing, so an empty range does not advance the generator.
    if (max <= min) {
        return min;
    }
    // For 2 to 5 the span is 3: a draw of 0.5 gives 1.5, cut to 1, hence 3.
    const int span = max - min;
    // Value() may be exactly 1; that draw belongs to the last slot.
    return min + std::min(static_cast<int>(Value() * static_cast<float>(span)), span - 1);
}

}  // namespace Project
