#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "game/enemies/DebuffData.h"

namespace Project {

// The active ailments of an enemy, at most one per kind, kept in the order they took hold, and the
// factors map effects set per kind. Fixed storage: nothing is allocated while enemies ail.
class EnemyAilments {
public:
    static constexpr size_t kinds = 5;

    // True when the ailment is new (an addition); an active one keeps the longer lifetime and the
    // stronger strength of the two.
    bool Add(const DebuffData& debuff);
    const DebuffData* Find(DebuffKind kind) const;
    bool Has(DebuffKind kind) const { return Find(kind) != nullptr; }
    // Counts every ailment down; the first that runs out is removed and the pass ends there (at most
    // one expires per step). Returns the kind removed.
    std::optional<DebuffKind> CountDown(float seconds);
    void Clear() { count = 0; }
    size_t Count() const { return count; }
    // The kinds active, as their bits together.
    unsigned Kinds() const {
        unsigned bits = 0;
        for (size_t i = 0; i < count; ++i) {
            bits |= static_cast<unsigned>(active[i].kind);
        }
        return bits;
    }

    // 1 for a kind no map effect changed.
    float Factor(DebuffKind kind) const;
    void SetFactor(DebuffKind kind, float factor);
    void ClearFactors() { factors.fill(1.0f); }

private:
    static size_t Slot(DebuffKind kind);
    std::array<DebuffData, kinds> active{};
    size_t count = 0;
    std::array<float, kinds> factors{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Project
