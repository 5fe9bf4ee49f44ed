#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/pool/PooledRef.h"

namespace Project {

class EnemyView;

// The live enemies of a battle, counted per one-tile cell. Units ask it whether anything can be in
// reach before they cast their rays, so an empty search costs four cell reads.
class EnemyGrid {
public:
    void Add(EnemyView& enemy);
    // Conservative: at least as many as the live enemies that may stand within `radius` of `point` (it
    // keeps a margin for enemies that moved since the cells were counted).
    int CountWithin(glm::vec3 point, float radius);
    // The live enemies, in spawn order; stale entries are dropped on the next count.
    const std::vector<PooledRef<EnemyView>>& Enemies();
    void Clear();

private:
    void Count();

    std::vector<PooledRef<EnemyView>> enemies;
    std::vector<glm::ivec2> enemyCells;
    // Counts summed over every cell up to and including it, one row and column of zeros in front, so
    // a search of any reach reads four of them.
    std::vector<int> sums;
    glm::ivec2 origin{0};
    glm::ivec2 extent{0};
    float countedAt = -1.0f;
    bool dirty = true;
};

}  // namespace Project
