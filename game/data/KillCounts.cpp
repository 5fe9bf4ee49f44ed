/*
 * Counts kills in a vector searched from the front, which keeps the first-kill order that a sorted
 * map would lose.
 */
#include "game/data/KillCounts.h"

#include <algorithm>

namespace Project {

KillCounts::KillCounts(std::initializer_list<Entry> list) {
    // Going through Add merges repeats: Egg 2, Dish 1, Egg 3 becomes Egg 5, Dish 1.
    for (const auto& [kind, count] : list) {
        Add(kind, count);
    }
}

void KillCounts::Add(EnemyKind kind, int count) {
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == kind; });
    if (found == entries.end()) {
        entries.emplace_back(kind, count);
    } else {
        found->second += count;
    }
}

int KillCounts::Of(EnemyKind kind) const {
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == kind; });
    // Asking about a kind without kills gives 0 and adds no entry.
    return found == entries.end() ? 0 : found->second;
}

}  // namespace Project
