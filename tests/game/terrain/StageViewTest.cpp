/*
 * Follows a map from text or fixture file through the reader to a built stage and checks what
 * comes out at each step. The exit road, seed and shore tests work on plain values and install no
 * engine. The board tests share a fixture that installs the engine without graphics and reads the
 * same terrain before each test; Build then hands that terrain to a new stage, which lays the exit
 * roads into the passed data itself. Tests that need another board therefore destroy the one
 * before and read the fixture again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/data/VectorExtensions.h"
#include "game/terrain/FoundationView.h"
#include "game/terrain/GoalView.h"
#include "game/terrain/IslandView.h"
#include "game/terrain/StageView.h"
#include "game/terrain/StartPointView.h"
#include "game/terrain/TerrainReader.h"
#include "game/terrain/TerrainTextMap.h"
#include "game/terrain/WalkableContainerView.h"
#include "tests/support/HeadlessTest.h"

using Project::StageView;
using Project::TerrainData;
using V = glm::ivec2;

namespace {

// The last line of the text is the lowest row: in "S#E\n~~.\nS#E\n" the upper end is (2, 2) and
// the lower one (2, 0).
TerrainData ReadMap(const std::string& map) {
    return Project::TerrainReader::Read(Project::TerrainTextMap::Parse(map));
}

// The resource root is shared state, so it goes back to the shipped assets before the return; the
// boards built afterwards use the shipped templates.
TerrainData ReadFixture(const std::string& name) {
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/terrain");
    TerrainData terrain = Project::TerrainReader::ReadByFileName(name);
    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    return terrain;
}

struct ExitCase {
    const char* name;
    const char* map;
    std::vector<V> added;  // the front of the walkables after the exit roads are laid
};

class ExitRoadTest : public ::testing::TestWithParam<ExitCase> {};

// AddExitRoads changes the terrain in place and puts the new tiles in front. The result is
// therefore checked in two parts: the first tiles must be the new road, the rest the old list in
// its old order.
TEST_P(ExitRoadTest, RoadRunsOnBelowEachEndOnlyOverFreeTiles) {
    const auto& c = GetParam();
    TerrainData terrain = ReadMap(c.map);
    const auto original = terrain.walkables;
    StageView::AddExitRoads(terrain);
    // A wrong count has to stop the test here, because the iterator sums below would run past the
    // end of a list that is too short.
    ASSERT_EQ(terrain.walkables.size(), original.size() + c.added.size());
    EXPECT_EQ(std::vector<V>(terrain.walkables.begin(), terrain.walkables.begin() + c.added.size()), c.added);
    EXPECT_EQ(std::vector<V>(terrain.walkables.begin() + c.added.size(), terrain.walkables.end()), original);
}

// Roads run towards smaller y and may leave the map: in OpenSea the end is (2, 0), so its five
// tiles have the rows -5 to -1.
INSTANTIATE_TEST_SUITE_P(
    Ends, ExitRoadTest,
    ::testing::Values(
        // Open sea below: the full five tiles, farthest first.
        ExitCase{"OpenSea", "S#E\n", {{2, -5}, {2, -4}, {2, -3}, {2, -2}, {2, -1}}},
        // The end's own route runs on below it: nothing is added, the route is not doubled.
        ExitCase{"RouteBelow", "S#E\n~~#\n~~#\nS##\n", {}},
        // A foundation right below: nothing; a foundation two below: one tile.
        ExitCase{"FoundationBelow", "S#E\n~~F\n", {}},
        ExitCase{"FoundationTwoBelow", "S#E\n~~.\n~~W\n", {{2, 1}}},
        // Two ends in one column: the upper end, laid last, comes first and stops at the lower end.
        ExitCase{
            "EndsInOneColumn", "S#E\n~~.\nS#E\n", {{2, 1}, {2, -5}, {2, -4}, {2, -3}, {2, -2}, {2, -1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both coordinates of each address are added up, negative ones included: 1 + 2 + 3 - 1 + 0 + 0 =
// 5.
TEST(StageViewTest, DecorationSeedSumsTheWalkableAddresses) {
    EXPECT_EQ(StageView::DecorationSeed({{1, 2}, {3, -1}, {0, 0}}), 5);
}

TEST(IslandViewTest, ShorePiecesFollowTheLandAround) {
    using Kind = Project::IslandView::Piece::Kind;
    struct Case {
        // Which neighbours are land: up, right, down, left, in the order ShorePiece takes them.
        bool u, r, d, l;
        Kind kind;
        float yaw;
    };
    // Yaw grows by 90 as the same pattern turns from down to left to up to right. An edge with
    // land below has yaw 0, with land to the left 90, above 180 and to the right 270.
    const std::vector<Case> cases{
        {0, 0, 1, 1, Kind::Corner, 0},   {1, 0, 0, 1, Kind::Corner, 90}, {1, 1, 0, 0, Kind::Corner, 180},
        {0, 1, 1, 0, Kind::Corner, 270}, {0, 1, 1, 1, Kind::Notch, 0},   {1, 1, 1, 0, Kind::Notch, 270},
        {0, 0, 1, 0, Kind::Edge, 0},     {0, 0, 0, 1, Kind::Edge, 90},   {1, 0, 0, 0, Kind::Edge, 180},
        {0, 1, 0, 0, Kind::Edge, 270},   {1, 0, 1, 0, Kind::Gap, 0},     {0, 1, 0, 1, Kind::Gap, 90},
        {1, 1, 1, 1, Kind::Hole, 0},
    };
    for (const auto& c : cases) {
        const auto piece = Project::IslandView::ShorePiece(c.u, c.r, c.d, c.l);
        // A failure prints the four flags as digits, so 0011 is the case with land below and to
        // the left.
        EXPECT_EQ(piece.kind, c.kind) << c.u << c.r << c.d << c.l;
        EXPECT_EQ(piece.yaw, c.yaw) << c.u << c.r << c.d << c.l;
    }
    // A lone tile gets its four sides in the order up, right, down, left; no diagonal cell.
    EXPECT_EQ(Project::IslandView::Border({{2, 2}}), (std::vector<V>{{2, 3}, {3, 2}, {2, 1}, {1, 2}}));
}

// A board built from the fixture terrain with the shipped templates.
class BoardTest : public HeadlessTest {
protected:
    // The base set-up comes first because the engine is installed on its app. The components are
    // registered before any test creates a stage.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphics = false;
        Engine::EngineRuntime::Install(*app, options);
        Project::RegisterGameComponents();
        terrain = ReadFixture("board");
    }

    // SetData adds the exit roads to the terrain member, so after this call the member no longer
    // equals what the reader returned. The returned reference is good until a test destroys the
    // stage's game object.
    StageView& Build(Project::TerrainTheme theme) {
        StageView& stage = StageView::Create(theme, nullptr);
        stage.SetData(terrain, theme, false);
        RunFrames(1);
        return stage;
    }

    // Keeps the order of the children, so comparing two results compares the order too.
    static std::vector<glm::vec3> Positions(Engine::GameObject& container) {
        std::vector<glm::vec3> found;
        for (const auto& child : container.children()) {
            found.push_back(child->transform().position());
        }
        return found;
    }

    TerrainData terrain;
};

TEST_F(BoardTest, BoardHoldsTheFixturesTilesInOrder) {
    StageView& stage = Build(Project::TerrainTheme::Plain);

    // Foundations in foundation order, each on its address.
    const std::vector<V> foundations{{5, 0}, {6, 1}, {1, 4}, {3, 4}, {5, 4}, {0, 6}, {2, 6}, {6, 6}};
    // Scan order: lowest row first, and from left to right within a row.
    ASSERT_EQ(terrain.foundations, foundations);
    ASSERT_EQ(stage.foundations.size(), foundations.size());
    for (size_t i = 0; i < foundations.size(); ++i) {
        ASSERT_TRUE(stage.foundations[i]);
        EXPECT_EQ(stage.foundations[i]->address, foundations[i]);
        EXPECT_EQ(stage.foundations[i]->transform().position(),
                  Project::VectorExtensions::ToVector3InYPlaneScaled(foundations[i]));
    }

    // The lower end (5, 2) gets one exit tile, (5, 1), before the foundation at (5, 0); the upper
    // end (5, 5) has a foundation right below and gets none.
    ASSERT_EQ(terrain.ends, (std::vector<V>{{5, 2}, {5, 5}}));
    // Twelve walkables from the map and the one exit tile.
    EXPECT_EQ(terrain.walkables.size(), 13u);
    EXPECT_EQ(terrain.walkables.front(), V(5, 1));
    // The stage must hold the list with the exit road already in it, not the one the reader gave.
    EXPECT_EQ(stage.terrainData.walkables, terrain.walkables);

    ASSERT_EQ(stage.goals.size(), 2u);
    EXPECT_EQ(stage.goals[0]->transform().position(),
              Project::VectorExtensions::ToVector3InYPlaneScaled({5, 2}));
    ASSERT_EQ(stage.startPoints.size(), 2u);
    EXPECT_EQ(stage.startPoints[1]->transform().position(),
              Project::VectorExtensions::ToVector3InYPlaneScaled(terrain.starts[1]));

    auto* walls = stage.gameObject().FindChild("WallsContainer");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(Positions(*walls),
              (std::vector<glm::vec3>{Project::VectorExtensions::ToVector3InYPlaneScaled({4, 6})}));
    // One walkable collider per walkable tile, next to the route surface.
    auto colliders = 0;
    for (const auto& child : stage.walkableContainer->gameObject().children()) {
        // Counted by name because the container has other children as well; the comparison adds 1
        // or 0.
        colliders += child->name == "WalkableCollider";
    }
    // The exit tile gets a collider like the others, hence 13 and not 12.
    EXPECT_EQ(colliders, 13);
}

// Builds the same board twice and compares the names and yaws of props and shore pieces.
// DecorationSeed depends on the walkable addresses alone, so one map gives one seed.
TEST_F(BoardTest, DecorationsAndShoreComeOutTheSameEveryTime) {
    StageView& first = Build(Project::TerrainTheme::Jungle);
    auto* props = first.gameObject().FindChild("DecorationsContainer");
    ASSERT_NE(props, nullptr);
    ASSERT_EQ(props->children().size(), terrain.decorations.size());
    auto names = [](Engine::GameObject& container) {
        std::vector<std::string> found;
        for (const auto& child : container.children()) {
            // The yaw goes in as text with six decimals, so smaller differences do not show.
            found.push_back(child->name + "@" + std::to_string(child->transform().eulerAngles().y));
        }
        return found;
    };
    // Both lists are copies of strings and outlive the first board, which is destroyed before the
    // second is built.
    const auto firstProps = names(*props);
    const auto firstShore = names(first.island->gameObject());
    Engine::GameObject::DestroyImmediate(&first.gameObject());

    // The first Build changed the terrain, so the second board starts from a fresh reading.
    terrain = ReadFixture("board");
    StageView& second = Build(Project::TerrainTheme::Jungle);
    EXPECT_EQ(names(*second.gameObject().FindChild("DecorationsContainer")), firstProps);
    EXPECT_EQ(names(second.island->gameObject()), firstShore);
}

TEST_F(BoardTest, AnAgentWalksFromAStartToItsEndOnTheBuiltSurface) {
    Build(Project::TerrainTheme::Ice);
    // The query is static and names no stage, so it tells whether there is a nav mesh at all.
    ASSERT_TRUE(Engine::NavMeshSurface::IsBuilt());
    for (const auto& route : terrain.routes) {
        auto& walker = Engine::GameObject::Create("Walker");
        // The walker is put on its start tile before it gets the agent, which must find itself on
        // the mesh at once, with no frame run in between.
        walker.transform().SetPosition(Project::VectorExtensions::ToVector3InYPlaneScaled(route.front()));
        auto& agent = walker.AddComponent<Engine::NavMeshAgent>();
        agent.SetSpeed(6.0f);
        ASSERT_TRUE(agent.isOnNavMesh());
        const glm::vec3 end = Project::VectorExtensions::ToVector3InYPlaneScaled(route.back());
        ASSERT_TRUE(agent.SetDestination(end));
        int frames = 0;
        // Ends on arrival within 0.3 of the end or after 600 frames. The count keeps a stuck agent
        // from hanging the test, and arriving only on the last frame fails too.
        while (frames < 600 && glm::distance(walker.transform().position(), end) > 0.3f) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_LT(frames, 600) << "from " << route.front().x << "," << route.front().y;
    }
}

TEST_F(BoardTest, StartMarkersRiseForAWaveAndSinkBetweenWaves) {
    StageView& stage = Build(Project::TerrainTheme::Water);
    auto& marker = *stage.startPoints[0];
    EXPECT_FLOAT_EQ(marker.ufo->localPosition().y, marker.downY);
    stage.OnGameStateChanged(Project::GameState::Wave);
    // The marker moves over several frames. After 61 it must have stopped at its upper height, as
    // the comparison leaves room for rounding only.
    RunFrames(61);
    EXPECT_FLOAT_EQ(marker.ufo->localPosition().y, marker.upY);
    stage.OnGameStateChanged(Project::GameState::Interval);
    RunFrames(61);
    EXPECT_FLOAT_EQ(marker.ufo->localPosition().y, marker.downY);
}

TEST_F(BoardTest, EveryThemeHasABoard) {
    // Goes through the enum's own list, so a theme added there is tested without a change here.
    for (const auto& member : Project::EnumMembers<Project::TerrainTheme>::list) {
        terrain = ReadFixture("board");
        StageView& stage = Build(member.value);
        EXPECT_TRUE(stage.island) << member.name;
        EXPECT_EQ(stage.foundations.size(), 8u) << member.name;
        // Each board goes before the next is built, so after the last round no stage is left to
        // hold a nav mesh.
        Engine::GameObject::DestroyImmediate(&stage.gameObject());
    }
    EXPECT_FALSE(Engine::NavMeshSurface::IsBuilt()) << "the board takes its nav mesh with it";
}

}  // namespace
