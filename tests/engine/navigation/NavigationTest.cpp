/*
 * Checks path finding, agent movement, crowd spacing, obstacles and debug lines on a small tile
 * road. The fixture builds a static nav mesh from tiles; tests then place agents on it, set
 * destinations and run frames, after which transforms, paths and the log are compared with the
 * road's shape. Agent destinations and obstacle changes take effect as frames run, while Warp and
 * CalculatePath answer at once.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationDebug.h"
#include "tests/engine/physics/PhysicsTestFixture.h"

using namespace Engine;

namespace {

// Tile y becomes world z. Tiles are 1.5 units wide, so the corner tile (6,0) is at x = 9 and the
// end tile (6,5) at (9, 0, 7.5).
glm::vec3 World(int x, int y) {
    return {static_cast<float>(x) * NavMeshSurface::tileSize, 0,
            static_cast<float>(y) * NavMeshSurface::tileSize};
}

// Distance on the ground plane; height is left out so that an agent's offset above the mesh
// doesn't count.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class NavigationTest : public PhysicsTest {
protected:
    // An L-shaped road: (0,0) to (6,0), then up to (6,5); plus an island at (10,10) joined to nothing.
    void SetUp() override {
        PhysicsTest::SetUp();
        for (int x = 0; x <= 6; ++x) {
            road.emplace_back(x, 0);
        }
        // Starts at 1 because the first loop already added the corner (6,0). The road is 12 tiles
        // with no repeats.
        for (int y = 1; y <= 5; ++y) {
            road.emplace_back(6, y);
        }
        // The island goes into a copy, so `road` stays a connected route that tests can walk or
        // build again by itself.
        auto tiles = road;
        tiles.emplace_back(10, 10);
        ASSERT_TRUE(NavMeshSurface::Build(tiles));
    }

    // The object is moved before the component is added, so an agent placed over the mesh is on it
    // as soon as this returns, without a frame having run.
    NavMeshAgent& Walker(const glm::vec3& at, const std::string& name = "Walker") {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        return object.AddComponent<NavMeshAgent>();
    }

    // Walks tile by tile the way enemies do: the next address once within 0.3 of the current one.
    int WalkRoute(NavMeshAgent& agent, std::vector<glm::ivec2> route, int maxFrames) {
        size_t next = 1;
        agent.SetDestination(World(route[next].x, route[next].y));
        for (int frame = 0; frame < maxFrames; ++frame) {
            RunFrames(1);
            if (Flat(agent.transform().position(), agent.destination()) < 0.3f) {
                // Steps on to the next tile first, then checks whether the one just reached was
                // the last.
                if (++next == route.size()) {
                    return frame;
                }
                agent.SetDestination(World(route[next].x, route[next].y));
            }
        }
        return -1;
    }

    std::vector<glm::ivec2> road;
};

TEST_F(NavigationTest, AgentWalksTheRoadFromItsFirstTileToItsLast) {
    auto& agent = Walker(World(0, 0));
    ASSERT_TRUE(agent.isOnNavMesh());
    agent.SetSpeed(4);
    // 13.5 units of road at 4 units per second: well within 10 s.
    EXPECT_GE(WalkRoute(agent, road, 600), 0);
    EXPECT_LT(Flat(agent.transform().position(), World(6, 5)), 0.3f);
    // It faces the way it walked last: +Z.
    EXPECT_GT(agent.transform().forward().z, 0.9f);
}

TEST_F(NavigationTest, DestinationAcrossTheCornerIsReachedAlongTheRoad) {
    auto& agent = Walker(World(0, 0));
    ASSERT_TRUE(agent.SetDestination(World(6, 5)));
    // SetDestination only accepts the request; the path itself is still pending until frames have
    // run.
    EXPECT_TRUE(agent.pathPending());
    RunFrames(2);
    std::vector<glm::vec3> corners;
    agent.pathCorners(corners);
    // Start, turn and end make three corners at the least.
    ASSERT_GE(corners.size(), 3u) << "the path turns at the corner";
    EXPECT_LT(Flat(corners.back(), World(6, 5)), 0.01f);
    // The two legs measure 9 and 7.5 units. The tolerance allows for cutting the corner and for
    // what was walked in two frames.
    EXPECT_NEAR(agent.remainingDistance(), 9.0f + 7.5f, 1.5f);
    // Ends on arrival, or after 600 frames if the agent never gets there. The 0.75 below is half a
    // tile, the distance from the road's middle to its edge.
    for (int frame = 0; frame < 600 && agent.remainingDistance() > 0.05f; ++frame) {
        RunFrames(1);
        // Never off the road: x on the first leg, z on the second.
        glm::vec3 p = agent.transform().position();
        EXPECT_TRUE(std::fabs(p.z) <= 0.75f || std::fabs(p.x - 9.0f) <= 0.75f) << p.x << ", " << p.z;
    }
    EXPECT_LT(Flat(agent.transform().position(), World(6, 5)), 0.1f);
}

TEST_F(NavigationTest, WarpMovesAtOnceAndResetPathStops) {
    auto& agent = Walker(World(0, 0));
    ASSERT_TRUE(agent.Warp(World(6, 3)));
    // No frame has run since Warp, so the transform must have been moved by the call itself.
    EXPECT_LT(Flat(agent.transform().position(), World(6, 3)), 0.01f);
    ASSERT_TRUE(agent.SetDestination(World(6, 5)));
    RunFrames(30);
    agent.ResetPath();
    glm::vec3 where = agent.transform().position();
    EXPECT_FALSE(agent.hasPath());
    RunFrames(60);
    // Brakes over v^2 / 2a = 0.77 at the default speed and acceleration, then stands.
    where = agent.transform().position();
    // The agent has come to rest by now, so half a second more may not shift it.
    RunFrames(30);
    EXPECT_LT(Flat(agent.transform().position(), where), 0.01f);

    // There is no mesh near this point, so the call returns false and leaves a message.
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    EXPECT_NE(logged.back().find("not on the nav mesh"), std::string::npos);
}

TEST_F(NavigationTest, StoppedAgentKeepsItsPathAndGoesOnWhenResumed) {
    auto& agent = Walker(World(0, 0));
    agent.SetDestination(World(6, 0));
    RunFrames(20);
    agent.SetIsStopped(true);
    // Gives the agent a second to brake before its resting place is recorded.
    RunFrames(60);
    glm::vec3 held = agent.transform().position();
    RunFrames(30);
    EXPECT_LT(Flat(agent.transform().position(), held), 0.01f);
    EXPECT_TRUE(agent.hasPath());
    agent.SetIsStopped(false);
    RunFrames(30);
    // It moves on without a new SetDestination, which shows that the path was kept and not planned
    // again by the test.
    EXPECT_GT(agent.transform().position().x, held.x + 0.5f);
}

TEST_F(NavigationTest, CalculatePathReportsCompletePartialAndInvalid) {
    NavMeshPath path;
    // Works on the mesh directly, with no agent and no frame in between.
    ASSERT_TRUE(NavMeshSurface::CalculatePath(World(0, 0), World(6, 5), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners.size(), 3u);

    struct Case {
        glm::vec3 target;
        const char* what;
    };
    // Both targets are close enough to some mesh to be accepted, yet can't be reached from the
    // start. The call still succeeds, and the path ends short of the target.
    for (Case c : {Case{World(10, 10), "an island"}, Case{World(3, 1), "a tile beside the road"}}) {
        ASSERT_TRUE(NavMeshSurface::CalculatePath(World(0, 0), c.target, path)) << c.what;
        EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial) << c.what;
        ASSERT_FALSE(path.corners.empty());
        EXPECT_GT(Flat(path.corners.back(), c.target), 0.3f) << c.what;
    }
    // (20,20) is 30 units out on each axis, far from every tile, so here the call itself fails.
    // The reused path must be marked invalid and not keep its earlier status.
    EXPECT_FALSE(NavMeshSurface::CalculatePath(World(0, 0), World(20, 20), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavigationTest, AgentsOnOneRoadWalkSideBySideNotThroughEachOther) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        // Two rows of three, only 0.1 apart, so the walkers start out deep inside each other's 0.3
        // radius.
        auto& agent = Walker(World(0, 0) + glm::vec3(0.1f * static_cast<float>(i % 3), 0, 0.1f * (i / 3)),
                             "Walker" + std::to_string(i));
        agent.SetRadius(0.3f);
        agent.SetDestination(World(6, 0));
        agents.push_back(&agent);
    }
    RunFrames(60);
    // Larger than any distance between walkers on this road, so the first pair replaces it.
    float closest = 100;
    for (size_t i = 0; i < agents.size(); ++i) {
        for (size_t j = i + 1; j < agents.size(); ++j) {
            closest =
                std::min(closest, Flat(agents[i]->transform().position(), agents[j]->transform().position()));
        }
    }
    // Two radii add up to 0.6; some squeezing is allowed, but the walkers must have spread well
    // beyond their first 0.1.
    EXPECT_GT(closest, 0.4f);
}

// More walkers than the crowd keeps room for: all join, turn the corner together and queue up the
// last leg without standing in each other.
TEST_F(NavigationTest, CrowdBeyondItsRoomWalksTheRoadAndGathersApart) {
    // Lowered before the mesh is built again, so that the eight walkers below outnumber the
    // setting four to one.
    NavMeshSurface::settings.maxAgents = 2;
    ASSERT_TRUE(NavMeshSurface::Build(road));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        // Two walkers share each of the first four tiles, set apart sideways by -0.2, 0 or 0.2.
        // Walkers 0 and 4, for example, both start at x = 0, with z at -0.2 and 0.
        auto& agent = Walker(World(i % 4, 0) + glm::vec3(0, 0, 0.2f * static_cast<float>(i % 3) - 0.2f),
                             "Walker" + std::to_string(i));
        agent.SetRadius(0.3f);
        ASSERT_TRUE(agent.isOnNavMesh());
        ASSERT_TRUE(agent.SetDestination(World(6, 5)));
        agents.push_back(&agent);
    }
    RunFrames(600);
    for (size_t i = 0; i < agents.size(); ++i) {
        const glm::vec3 at = agents[i]->transform().position();
        // All eight want the same spot and can't all stand on it, so being on the last leg is
        // enough: past z = 2 and within half a tile of x = 9.
        EXPECT_TRUE(at.z > 2.0f && std::fabs(at.x - 9.0f) < 0.75f)
            << "walker " << i << " at " << at.x << ", " << at.z;
        for (size_t j = i + 1; j < agents.size(); ++j) {
            EXPECT_GT(Flat(at, agents[j]->transform().position()), 0.4f) << "walkers " << i << " and " << j;
        }
    }
}

TEST_F(NavigationTest, ObstacleCutsTheRoadUntilDisabled) {
    GameObject& foundation = GameObject::Create("Foundation");
    foundation.transform().SetPosition(World(3, 0));
    auto& obstacle = foundation.AddComponent<NavMeshObstacle>();
    // As wide as a tile, so it closes the whole width of the road at (3,0), the only way from
    // start to end.
    obstacle.SetSize({1.5f, 2, 1.5f});
    // The obstacle is cut into the mesh as the frame runs; asking for a path before that could
    // still see the open road.
    RunFrames(1);
    NavMeshPath path;
    ASSERT_TRUE(NavMeshSurface::CalculatePath(World(0, 0), World(6, 5), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    obstacle.SetEnabled(false);
    RunFrames(1);
    ASSERT_TRUE(NavMeshSurface::CalculatePath(World(0, 0), World(6, 5), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

// A unit built beside the road changes nothing walkable: the crowd keeps its paths and its pace,
// both when the obstacle comes and when it goes.
TEST_F(NavigationTest, ObstacleBesideTheRoadLeavesTheCrowdWalking) {
    auto& walker = Walker(World(0, 0));
    ASSERT_TRUE(walker.SetDestination(World(6, 5)));
    RunFrames(20);
    ASSERT_TRUE(walker.hasPath());
    // Taken before the obstacle appears; an equal count later shows that the walkable area was
    // left as it was.
    const int polygons = NavMeshSurface::polygonCount();
    GameObject& foundation = GameObject::Create("Foundation");
    foundation.transform().SetPosition(World(3, 1));
    auto& obstacle = foundation.AddComponent<NavMeshObstacle>();
    for (bool enabled : {true, false}) {
        obstacle.SetEnabled(enabled);
        RunFrames(1);
        EXPECT_TRUE(walker.hasPath()) << "obstacle enabled " << enabled;
        // A pending path would mean the agent was made to plan again, and a low speed below that
        // it was held up.
        EXPECT_FALSE(walker.pathPending());
        EXPECT_GT(glm::length(walker.velocity()), 0.5f);
        EXPECT_EQ(NavMeshSurface::polygonCount(), polygons);
    }
    NavMeshPath path;
    ASSERT_TRUE(NavMeshSurface::CalculatePath(World(0, 0), World(6, 5), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, BadInputIsLoggedNotFatal) {
    // Adding the agent far from the mesh is what logs its name. It still exists, but refuses
    // destinations.
    auto& stranded = Walker({50, 0, 50}, "Stranded");
    EXPECT_FALSE(stranded.isOnNavMesh());
    EXPECT_NE(logged.back().find("Stranded"), std::string::npos);
    EXPECT_FALSE(stranded.SetDestination(World(1, 0)));
    // Frames have to run without trouble while an agent is off the mesh, and again further down
    // when there is no mesh at all.
    RunFrames(3);

    EXPECT_FALSE(NavMeshSurface::Build({}));
    EXPECT_NE(logged.back().find("no walkable tiles"), std::string::npos);
    // The failed build also removed the mesh that the fixture had made.
    EXPECT_FALSE(NavMeshSurface::IsBuilt());
    NavMeshPath path;
    EXPECT_FALSE(NavMeshSurface::CalculatePath(World(0, 0), World(1, 0), path));
    RunFrames(3);

    // Rebuilding puts enabled agents back where they stand.
    auto& walker = Walker(World(2, 0));
    EXPECT_FALSE(walker.isOnNavMesh());
    // The walker was added while there was no mesh, and the build picks it up from its position.
    // The stranded one stays off, since there are still no tiles near it.
    ASSERT_TRUE(NavMeshSurface::Build(road));
    EXPECT_TRUE(walker.isOnNavMesh());
    EXPECT_FALSE(stranded.isOnNavMesh());
}

TEST_F(NavigationTest, DebugLinesShowTheMeshAndPaths) {
    std::vector<DebugLine> lines;
    NavigationDebug::CollectLines(lines);
    // The mesh's own line count, taken before any agent exists.
    const size_t meshLines = lines.size();
    EXPECT_GE(meshLines, 4u);
    auto& agent = Walker(World(0, 0));
    agent.SetDestination(World(6, 5));
    RunFrames(2);
    lines.clear();
    NavigationDebug::CollectLines(lines);
    // A path round the corner has at least two segments, hence two more lines than the mesh alone.
    EXPECT_GE(lines.size(), meshLines + 2);
}

}  // namespace
