/*
 * Keeps an enemy's ailments packed at the front of a fixed array, with a separate table of factors
 * per kind. Slot decides which kinds are valid for both; the active list itself is in order of
 * arrival, not by slot. Clear empties the list but leaves the factors alone.
 */
#include "game/enemies/EnemyAilments.h"

#include <algorithm>
#include <bit>

namespace Project {

size_t EnemyAilments::Slot(DebuffKind kind) {
    // Slow 2 .. Freeze 32 -> 0 .. 4; None and combinations have no slot.
    const auto bits = static_cast<unsigned>(kind);
    if (std::popcount(bits) != 1 || bits < 2 || bits > 32) {
        return kinds;
    }
    // Slow, 2, has one trailing zero and gets slot 0; Freeze, 32, has five and gets slot 4.
    return static_cast<size_t>(std::countr_zero(bits)) - 1;
}

bool EnemyAilments::Add(const DebuffData& debuff) {
    if (Slot(debuff.kind) == kinds) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (active[i].kind == debuff.kind) {
            // Each value is raised on its own: 3 seconds at 0.5 met by 5 seconds at 0.2 becomes 5
            // seconds at 0.5.
            active[i].lifetime = std::max(active[i].lifetime, debuff.lifetime);
            active[i].strength = std::max(active[i].strength, debuff.strength);
            return false;
        }
    }
    // Cannot overflow: only five kinds pass Slot, and a kind already active returned above.
    active[count++] = debuff;
    return true;
}

const DebuffData* EnemyAilments::Find(DebuffKind kind) const {
    for (size_t i = 0; i < count; ++i) {
        if (active[i].kind == kind) {
            return &active[i];
        }
    }
    return nullptr;
}

std::optional<DebuffKind> EnemyAilments::CountDown(float seconds) {
    for (size_t i = 0; i < count; ++i) {
        active[i].lifetime -= seconds;
        if (active[i].lifetime <= 0.0f) {
            const DebuffKind gone = active[i].kind;
            // Closes the gap in order. This moves entries, so a pointer from Find must not be kept
            // across a countdown.
            std::copy(active.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      active.begin() + static_cast<std::ptrdiff_t>(count),
                      active.begin() + static_cast<std::ptrdiff_t>(i));
            --count;
            return gone;
        }
    }
    return std::nullopt;
}

float EnemyAilments::Factor(DebuffKind kind) const {
    const size_t slot = Slot(kind);
    return slot == kinds ? 1.0f : factors[slot];
}

void EnemyAilments::SetFactor(DebuffKind kind, float factor) {
    const size_t slot = Slot(kind);
    if (slot != kinds) {
        factors[slot] = factor;
    }
}

}  // namespace Project
