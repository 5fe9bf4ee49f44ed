#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/data/GameDefinitons.h"
#include "game/enemies/EnemyGrid.h"
#include "tests/game/enemies/EnemyFixture.h"

using namespace Project;

namespace {

glm::vec3 AtTile(int x, int y) {
    return {static_cast<float>(x) * GameDefinitons::scale, 0.0f,
            static_cast<float>(y) * GameDefinitons::scale};
}

// Units ask the grid before they search: it may count enemies a little beyond the reach asked
// about, but never misses one within it, and forgets enemies that are gone.
TEST_F(EnemyTest, EnemyGridNeverMissesAnEnemyInReachAndForgetsTheGone) {
    EnemyGrid grid;
    const std::vector<glm::ivec2> tiles{{0, 0}, {3, 0}, {7, 0}, {3, 4}};
    std::vector<EnemyView*> enemies;
    // The crowd walks them back onto the road in a step: they are set where the test wants them.
    const auto place = [&] {
        for (size_t i = 0; i < enemies.size(); ++i) {
            enemies[i]->transform().SetPosition(AtTile(tiles[i].x, tiles[i].y));
        }
    };
    for (size_t i = 0; i < tiles.size(); ++i) {
        enemies.push_back(&Spawn(EnemyKind::Zenkel));
        grid.Add(*enemies.back());
    }
    place();
    struct Case {
        glm::ivec2 tile;
        float radius;
        int atLeast, atMost;
    };
    const Case cases[] = {
        {{0, 0}, 0.1f, 1, 1},      // its own tile
        {{5, 0}, 3.0f, 2, 2},      // both neighbours on the row, not the one above
        {{3, 2}, 3.0f, 2, 3},      // between two rows, a corner beyond
        {{3, 0}, 12.0f, 4, 4},     // everyone
        {{0, 9}, 1.5f, 0, 0},      // past the last row
        {{-9, 0}, 1.5f, 0, 0},     // before the first column
        {{20, 20}, 100.0f, 4, 4},  // from far away with a long reach
        {{12, 0}, 1.5f, 0, 0},     // beyond the grid's extent
    };
    for (const Case& c : cases) {
        const int count = grid.CountWithin(AtTile(c.tile.x, c.tile.y), c.radius);
        EXPECT_GE(count, c.atLeast) << c.tile.x << "," << c.tile.y << " r " << c.radius;
        EXPECT_LE(count, c.atMost) << c.tile.x << "," << c.tile.y << " r " << c.radius;
    }
    enemies[1]->Dispose();
    RunFrames(2);
    place();
    EXPECT_EQ(grid.CountWithin(AtTile(5, 0), 3.0f), 1);
    EXPECT_EQ(grid.Enemies().size(), 3u);
}

}  // namespace
