#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

class Crowd;
class NavMeshAgent;
class NavMeshObstacle;

// The walkable surface of the board and the crowd that walks it. Built from walkable tiles: each a
// 1.5 x 1.5 square at height 0 centred on (x * 1.5, 0, y * 1.5), shrunk by the agent radius at edges.
class NavMeshSurface {
public:
    static constexpr float tileSize = 1.5f;

    static inline NavMeshSettings settings;

    // Replaces the nav mesh; agents that are enabled are placed on the new one. False with a log line
    // when nothing walkable results.
    static bool Build(const std::vector<glm::ivec2>& walkableTiles);
    static void Clear();
    // Clear, default settings, and the crowd emptied (agents stay registered and come back on Build).
    static void Reset();
    static bool IsBuilt();
    static int polygonCount();

    // The nearest point of the mesh within maxDistance (horizontally) of `point`.
    static std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance);
    // False (status invalid) when either end has no mesh near it; partial when the target cannot be reached.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);

    // Moves the crowd by `seconds` (the fixed step) and the agents' transforms with it; rebuilds after
    // obstacle changes and hands out queued paths (all that 0 seconds does).
    static void Update(float seconds);

    // Debug access.
    static const dtNavMesh* navMesh();
    static const std::vector<glm::ivec2>& tiles();
    static const std::vector<NavMeshAgent*>& agents();

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    struct State;
    static State& state();
    static Crowd* crowd();
    static dtNavMeshQuery* query();
    static const dtQueryFilter& filter();
    static void Register(NavMeshAgent& agent);
    static void Unregister(NavMeshAgent& agent);
    static bool Place(NavMeshAgent& agent, const glm::vec3& position);
    static void Unplace(NavMeshAgent& agent);
    static void QueueRequest(NavMeshAgent& agent);
    static void SetObstacle(NavMeshObstacle& obstacle, bool active);
    static bool Rebuild();
    // Whether the obstacle's box, where it stands now, reaches a walkable tile.
    static bool ReachesTiles(const NavMeshObstacle& obstacle);
    static bool NearestPoly(const glm::vec3& point, const glm::vec3& halfExtents, unsigned int& ref,
                            glm::vec3& nearest);
};

}  // namespace Engine
