#include <gtest/gtest.h>

#include <cstdlib>

#include "game/stages/GameContext.h"
#include "game/terrain/TerrainReader.h"

namespace {

using namespace Project;

// Tiles walked from a route's start through its waypoints to its end.
int Walked(const std::vector<glm::ivec2>& route) {
    int tiles = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        tiles += std::abs(route[i].x - route[i - 1].x) + std::abs(route[i].y - route[i - 1].y);
    }
    return tiles;
}

// A road whose start lies a few tiles from its end lets a heavy wave through before any unit has
// fired twice, however the board is built.
TEST(CatalogueRoadsTest, EveryRoadIsLongEnoughToDefend) {
    GameContext::LoadStageDataset();
    for (const auto& stage : GameContext::GetList()) {
        const TerrainData terrain = TerrainReader::ReadByFileName(stage->terrainFile);
        for (const auto& route : terrain.routes) {
            EXPECT_GE(Walked(route), 8)
                << stage->terrainFile << " from (" << route.front().x << ", " << route.front().y << ")";
        }
    }
}

}  // namespace
