#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "game/data/GameState.h"
#include "game/data/TerrainTheme.h"
#include "game/framework/AbstractView.h"
#include "game/terrain/TerrainData.h"

namespace Project {

class FoundationView;
class GoalView;
class IslandView;
class RouteDrawerView;
class StartPointView;
class WalkableContainerView;

// The board of one battle, built once from the terrain: route surface and nav mesh, foundations,
// walls, decorations, the island and its shore, a goal on every end and a marker over every start.
class StageView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "StageView";
    static constexpr const char* templatePrefix = "Prefabs/Game/Stage/StageView_";
    static constexpr const char* groundSensorPath = "Prefabs/Game/Stage/GroundSensorView";
    // How far the road runs on past each end, off the island towards negative y.
    static constexpr int exitRoadLength = 5;

    Engine::Color routeColor{0.9f, 0.85f, 0.7f, 1.0f};
    Engine::Color foundationColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color pointerColor{1.0f, 0.8f, 0.2f, 1.0f};
    std::string wallPrefab;
    std::vector<std::string> farPropPrefabs;
    Engine::Ref<IslandView> island;

    TerrainData terrainData;
    std::vector<Engine::Ref<FoundationView>> foundations;
    std::vector<Engine::Ref<GoalView>> goals;
    std::vector<Engine::Ref<StartPointView>> startPoints;
    Engine::Ref<WalkableContainerView> walkableContainer;
    Engine::Ref<RouteDrawerView> routeDrawer;
    std::vector<std::vector<glm::ivec2>> routes;
    bool showingGuide = false;
    int startPointIndex = 0;

    static StageView& Create(TerrainTheme terrainTheme, Engine::GameObject* parent);
    // Builds the board. The exit roads are added to `terrain`'s walkables too, for every later user.
    void SetData(TerrainData& terrain, TerrainTheme terrainTheme, bool tutorial);
    void SetTile(Engine::GameObject& tile, glm::ivec2 address) const;
    void ShowGuide(const std::vector<std::vector<glm::ivec2>>& waveRoutes);
    void HideGuide();
    // Start markers rise while a wave runs and sink between waves.
    void OnGameStateChanged(GameState state);
    // Every goal jolts when an enemy gets through.
    void OnEnemyGoal();

    // Puts up to five road tiles below each end, farthest first at the front of the walkables. A
    // tile goes only where nothing of the stage lies (route, waypoint, start, end, foundation,
    // wall, decoration or an earlier exit road); the road stops at the first such tile.
    static void AddExitRoads(TerrainData& terrain);
    // The seed of the decoration generator: the sum of x + y over the walkables.
    static int DecorationSeed(const std::vector<glm::ivec2>& walkables);

    static void Bind(StageView& self, Engine::FieldReader& fields);

private:
    void PlaceFoundations();
    void PlaceWalls();
    void PlaceDecorations();
    std::vector<glm::ivec2> IslandTiles() const;
    Engine::GameObject& Container(const char* name);
};

}  // namespace Project
