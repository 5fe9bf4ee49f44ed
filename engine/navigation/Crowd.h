#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/navigation/CrowdAgent.h"
#include "engine/navigation/NeighbourGrid.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

// The agents walking one nav mesh. Each step: the corridor's next corners with the turn after them
// anticipated, steering within each agent's acceleration, separation from its nearest neighbours,
// collisions pushed apart, and the move kept on the mesh. No avoidance sampling and no wall
// boundary: roads are straight and separation alone keeps a crowd apart. Steady steps allocate
// nothing.
class Crowd {
public:
    static constexpr int maxPathPolys = 256;
    static constexpr int maxNeighbours = 6;

    // Both outlive the crowd.
    Crowd(dtNavMeshQuery& query, const dtQueryFilter& filter, int reserve);

    // On polygon `ref` at `position`, which lies on it; returns the agent's index.
    int Add(unsigned int ref, const glm::vec3& position, const CrowdAgentParams& params);
    void Remove(int index);
    const CrowdAgent& agent(int index) const { return *agents[static_cast<size_t>(index)]; }
    void SetParameters(int index, const CrowdAgentParams& params);
    // Plans the corridor to the target at once (up to the reachable polygon nearest it); false, and
    // the agent brakes, when there is none.
    bool RequestMoveTarget(int index, unsigned int ref, const glm::vec3& position);
    // The agent brakes and stands.
    void ResetMoveTarget(int index);
    void Update(float seconds);

private:
    // What the neighbour and collision passes read of a live agent, packed.
    struct Live {
        int index;
        float y;
        float height;
        float radius;
        float queryRange;
    };

    struct Neighbour {
        int slot;
        float distanceSquared;
        float reach;  // the two radii: nearer than this they overlap
    };

    void FindNeighbours(size_t slot);
    glm::vec3 Steer(size_t slot, const CrowdAgent& agent) const;
    void FindCorners(CrowdAgent& agent);
    void PushApart();

    dtNavMeshQuery& query;
    const dtQueryFilter& filter;
    std::vector<std::unique_ptr<CrowdAgent>> agents;
    std::vector<int> freeIndices;
    dtPolyRef pathBuffer[maxPathPolys];
    // This step's live agents, packed for the neighbour and collision passes.
    std::vector<Live> live;
    std::vector<glm::vec2> livePoints;
    std::vector<glm::vec2> walked;
    std::vector<glm::vec2> pushes;
    // maxNeighbours per live agent, nearest first.
    std::vector<Neighbour> neighbours;
    std::vector<int> neighbourCounts;
    NeighbourGrid grid;
};

}  // namespace Engine
