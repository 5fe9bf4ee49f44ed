#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/data/EnemyKind.h"

namespace Project {

// Kills per enemy kind of one battle, in the order the kinds were first killed: the order in which
// the saved enemy records gain new kinds.
class KillCounts {
public:
    using Entry = std::pair<EnemyKind, int>;

    KillCounts() = default;
    // Repeated kinds add up in the place of their first entry.
    KillCounts(std::initializer_list<Entry> entries);

    void Add(EnemyKind kind, int count = 1);
    int Of(EnemyKind kind) const;

    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

}  // namespace Project
