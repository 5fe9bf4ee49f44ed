/*
 * Assembles a battle's board from its terrain data and passes later game events on to the parts.
 * SetData extends the terrain with exit roads, copies it, then creates the views and props through
 * the Place methods, with SetTile giving many of them their position and scale. The created views
 * are kept as references, through which OnGameStateChanged and OnEnemyGoal reach the start markers
 * and goals. SetData appends to those lists without clearing them, so it is meant to run once per
 * view.
 */
#include "game/terrain/StageView.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/core/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/terrain/FoundationView.h"
#include "game/terrain/GoalView.h"
#include "game/terrain/IslandView.h"
#include "game/terrain/RouteDrawerView.h"
#include "game/terrain/StartPointView.h"
#include "game/terrain/ViewLookup.h"
#include "game/terrain/WalkableContainerView.h"

namespace Project {

void StageView::Bind(StageView& self, Engine::FieldReader& fields) {
    fields.Read("routeColor", self.routeColor);
    fields.Read("foundationColor", self.foundationColor);
    fields.Read("pointerColor", self.pointerColor);
    fields.Read("wallPrefab", self.wallPrefab);
    fields.Read("farPropPrefabs", self.farPropPrefabs);
    fields.Read("island", self.island);
}

// The theme's name completes the template path, so every theme in use needs a template with that
// suffix.
StageView& StageView::Create(TerrainTheme terrainTheme, Engine::GameObject* parent) {
    return ViewLookup::Instantiate<StageView>(templatePrefix + EnumToString(terrainTheme), parent);
}

void StageView::AddExitRoads(TerrainData& terrain) {
    std::set<std::pair<int, int>> taken;
    for (const auto* list : {&terrain.walkables, &terrain.foundations, &terrain.walls, &terrain.decorations,
                             &terrain.starts, &terrain.ends, &terrain.midpoints}) {
        for (const auto tile : *list) {
            taken.emplace(tile.x, tile.y);
        }
    }
    for (const auto end : terrain.ends) {
        int length = 0;
        // The emplace both tests and claims a cell, and the length check comes first so that no
        // sixth cell is claimed. For an end at (3, 0) with a wall at (3, -3), length stops at 2
        // and the road is (3, -2), (3, -1). Calling this again adds nothing, because the cell
        // below each end is then taken.
        while (length < exitRoadLength && taken.emplace(end.x, end.y - length - 1).second) {
            ++length;
        }
        std::vector<glm::ivec2> road;
        for (int step = length; step >= 1; --step) {
            road.emplace_back(end.x, end.y - step);
        }
        terrain.walkables.insert(terrain.walkables.begin(), road.begin(), road.end());
    }
}

// The sum ignores tile order, and an empty list gives 0. Exit roads count too, as SetData adds
// them first; seeding before that step would change the decorations.
int StageView::DecorationSeed(const std::vector<glm::ivec2>& walkables) {
    int sum = 0;
    for (const auto tile : walkables) {
        sum += tile.x + tile.y;
    }
    return sum;
}

void StageView::SetData(TerrainData& terrain, TerrainTheme /*terrainTheme*/, bool /*tutorial*/) {
    // This must precede the copy, so that the caller's terrain and terrainData both hold the exit
    // roads.
    AddExitRoads(terrain);
    terrainData = terrain;
    walkableContainer = &WalkableContainerView::Create(&gameObject());
    Engine::Instantiate(groundSensorPath, &gameObject());
    for (const auto end : terrainData.ends) {
        GoalView& goal = GoalView::Create(&gameObject());
        SetTile(goal.gameObject(), end);
        goals.emplace_back(goal);
    }
    // The drawer is created under the container, so the container has to exist first. Its
    // colliders, the foundations and the walls are all placed before BuildNavMesh runs.
    routeDrawer = &RouteDrawerView::Create(&walkableContainer->gameObject());
    routeDrawer->SetData(terrainData.walkables, routeColor);
    PlaceFoundations();
    PlaceWalls();
    walkableContainer->BuildNavMesh(terrainData.walkables);
    for (const auto start : terrainData.starts) {
        StartPointView& marker = StartPointView::Create(&gameObject());
        marker.transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(start));
        startPoints.emplace_back(marker);
    }
    if (island) {
        island->SetData(IslandTiles());
    }
    PlaceDecorations();
}

void StageView::PlaceFoundations() {
    for (const auto address : terrainData.foundations) {
        FoundationView& foundation = FoundationView::Create(&gameObject());
        foundation.address = address;
        foundation.SetColor(foundationColor, pointerColor);
        foundations.emplace_back(foundation);
        SetTile(foundation.gameObject(), address);
    }
}

void StageView::PlaceWalls() {
    // The container is created even when there is no wall prefab, so the child object exists
    // either way.
    Engine::GameObject& container = Container("WallsContainer");
    if (wallPrefab.empty()) {
        return;
    }
    for (const auto wall : terrainData.walls) {
        SetTile(Engine::Instantiate(wallPrefab, &container), wall);
    }
}

void StageView::PlaceDecorations() {
    Engine::GameObject& container = Container("DecorationsContainer");
    if (farPropPrefabs.empty()) {
        return;
    }
    Engine::SeededRandom random(DecorationSeed(terrainData.walkables));
    constexpr std::array<float, 3> yaws{-45.0f, 0.0f, 45.0f};
    for (const auto address : terrainData.decorations) {
        // Each decoration uses two draws, prefab and then yaw. Swapping them, or changing the
        // number of prefabs, rearranges the props of existing stages. Unlike SetTile, this leaves
        // the prop's scale alone.
        const std::string& prefab = farPropPrefabs[random.Next(static_cast<int>(farPropPrefabs.size()))];
        Engine::GameObject& prop = Engine::Instantiate(prefab, &container);
        prop.transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(address));
        prop.transform().SetEulerAngles({0.0f, yaws[random.Next(3)], 0.0f});
    }
}

std::vector<glm::ivec2> StageView::IslandTiles() const {
    // The exit roads run out on a spit of land rather than over open water.
    std::vector<glm::ivec2> tiles = terrainData.lands;
    std::set<std::pair<int, int>> land;
    for (const auto tile : tiles) {
        land.emplace(tile.x, tile.y);
    }
    for (const auto tile : terrainData.walkables) {
        // Only walkables not yet on land are appended, after the lands. The order matters, because
        // IslandView picks its edge pieces in the order it meets the tiles.
        if (land.emplace(tile.x, tile.y).second) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

Engine::GameObject& StageView::Container(const char* name) {
    return Engine::GameObject::Create(name, &gameObject());
}

// The 1.5 is also the tile width RouteSurface uses for the road mesh, so the two should change
// together.
void StageView::SetTile(Engine::GameObject& tile, glm::ivec2 address) const {
    tile.transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(address));
    tile.transform().SetLocalScale(glm::vec3(1.5f));
}

// Stores the routes and restarts at the first start point; HideGuide later clears only the flag,
// leaving routes and index as they were.
void StageView::ShowGuide(const std::vector<std::vector<glm::ivec2>>& waveRoutes) {
    routes = waveRoutes;
    startPointIndex = 0;
    showingGuide = true;
}

void StageView::HideGuide() {
    // No guide arrow is drawn in this game; only the state is kept.
    showingGuide = false;
}

// States other than Wave and Interval leave the markers where they are, and empty references are
// skipped.
void StageView::OnGameStateChanged(GameState state) {
    for (auto& marker : startPoints) {
        if (!marker) {
            continue;
        }
        if (state == GameState::Wave) {
            marker->Up();
        } else if (state == GameState::Interval) {
            marker->Down();
        }
    }
}

void StageView::OnEnemyGoal() {
    for (auto& goal : goals) {
        if (goal) {
            goal->OnEnemyGoal();
        }
    }
}

}  // namespace Project
