/*
 * Answers how many enemies may be near a point without visiting them. Enemies are binned into
 * cells and the counts turned into a table of running sums, from which CountWithin reads a
 * rectangle by its four corners. Both queries call Count first, which rebuilds at most once per
 * fixed time unless Add or Clear marked the grid dirty.
 */
#include "game/enemies/EnemyGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDefinitons.h"
#include "game/enemies/EnemyView.h"

namespace Project {

namespace {
// An enemy walks well under a tile between two counts; one tile of slack keeps the answer safe.
constexpr int marginCells = 1;

glm::ivec2 CellOf(glm::vec3 point) {
    // Cells are centred on multiples of the scale. The floor matters below zero: -0.6 tiles gives
    // floor(-0.1) = -1, where a bare cast would give 0.
    return {static_cast<int>(std::floor(point.x / GameDefinitons::scale + 0.5f)),
            static_cast<int>(std::floor(point.z / GameDefinitons::scale + 0.5f))};
}
}  // namespace

void EnemyGrid::Add(EnemyView& enemy) {
    enemies.emplace_back(enemy);
    dirty = true;
}

void EnemyGrid::Clear() {
    enemies.clear();
    dirty = true;
}

const std::vector<PooledRef<EnemyView>>& EnemyGrid::Enemies() {
    // Later calls in the same step reuse this count, so an enemy that goes inactive after it stays
    // listed until the next one.
    Count();
    return enemies;
}

void EnemyGrid::Count() {
    if (!dirty && countedAt == Engine::Time::fixedTime) {
        return;
    }
    dirty = false;
    countedAt = Engine::Time::fixedTime;
    std::erase_if(enemies, [](const PooledRef<EnemyView>& enemy) {
        const EnemyView* live = enemy.Get();
        return !live || !live->IsActive();
    });
    if (enemies.empty()) {
        // The old sums stay behind; a zero extent is what keeps CountWithin from reading them.
        extent = {0, 0};
        return;
    }
    enemyCells.clear();
    glm::ivec2 low(INT32_MAX), high(INT32_MIN);
    for (const auto& enemy : enemies) {
        const glm::ivec2 cell = CellOf(enemy.Get()->transform().position());
        enemyCells.push_back(cell);
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    origin = low;
    extent = high - low + 1;
    const auto row = static_cast<size_t>(extent.x) + 1;
    sums.assign(row * (static_cast<size_t>(extent.y) + 1), 0);
    for (const glm::ivec2 cell : enemyCells) {
        // Shifted by one in both directions to leave the leading row and column at zero.
        ++sums[(static_cast<size_t>(cell.y - origin.y) + 1) * row + static_cast<size_t>(cell.x - origin.x) +
               1];
    }
    for (size_t y = 1; y <= static_cast<size_t>(extent.y); ++y) {
        for (size_t x = 1; x < row; ++x) {
            // The cells above and to the left are already summed, and their shared corner would
            // count twice, so it is taken off. Enemies in cells (0,0) and (1,1) give 1 + 1 + 1 - 1
            // = 2 at the far corner.
            sums[y * row + x] +=
                sums[(y - 1) * row + x] + sums[y * row + x - 1] - sums[(y - 1) * row + x - 1];
        }
    }
}

int EnemyGrid::CountWithin(glm::vec3 point, float radius) {
    Count();
    if (extent.x == 0) {
        return 0;
    }
    // A radius of 2.5 tiles rounds up to 3 and becomes 4 with the margin, a square of 9 by 9
    // cells.
    const int reach = static_cast<int>(std::ceil(radius / GameDefinitons::scale)) + marginCells;
    const glm::ivec2 centre = CellOf(point) - origin;
    const glm::ivec2 low = glm::max(centre - reach, glm::ivec2(0));
    const glm::ivec2 high = glm::min(centre + reach, extent - 1);
    // The square lies wholly outside the counted cells.
    if (low.x > high.x || low.y > high.y) {
        return 0;
    }
    const auto row = static_cast<size_t>(extent.x) + 1;
    const auto at = [&](int x, int y) { return sums[static_cast<size_t>(y) * row + static_cast<size_t>(x)]; };
    return at(high.x + 1, high.y + 1) - at(low.x, high.y + 1) - at(high.x + 1, low.y) + at(low.x, low.y);
}

}  // namespace Project
