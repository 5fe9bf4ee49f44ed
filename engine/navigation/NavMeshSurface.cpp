/*
 * Turns a set of square tiles and the enabled obstacles into one Detour mesh, and runs the crowd
 * that walks it. All of it lives in a single static State. Build stores the tiles; Rebuild makes
 * mesh, query and crowd from them and places the registered agents again. Update rebuilds for
 * obstacles that matter, plans a limited number of queued destinations, then steps the crowd and
 * moves the objects. Crowd indices and polygon refs belong to one mesh and must not be used after
 * a rebuild.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

// NearestPoly and the agents carry refs as unsigned int; a Detour built with 64-bit refs would
// have them cut short.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "poly refs are stored as unsigned int");

namespace {

constexpr int maxPathPolys = 512;
constexpr int walkFlag = 1;

// Wraps a Recast or Detour free function as a unique_ptr deleter, so an early return releases what
// was allocated. unique_ptr never calls it with null.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* value) const { Free(value); }
};
using MeshPtr = std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

std::string Describe(const glm::vec3& point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", point.x, point.y, point.z);
    return text;
}

// The Recast steps from rasterised tiles to Detour navigation data; empty on failure.
struct MeshData {
    // Plain pointer: whoever holds it must dtFree it until the nav mesh takes it over.
    unsigned char* data = nullptr;
    int size = 0;
};

// Needs at least one tile, as the bounds start from the first. The tiles become flat triangles and
// then grid cells, obstacles are cut out, the rest is shrunk by the agent radius and traced back
// into polygons, which Detour packs into one block.
MeshData BuildMeshData(const std::vector<glm::ivec2>& tiles, const std::vector<NavMeshObstacle*>& obstacles,
                       const NavMeshSettings& settings) {
    const float half = NavMeshSurface::tileSize * 0.5f;
    glm::ivec2 low = tiles.front(), high = tiles.front();
    for (const auto& tile : tiles) {
        low = glm::min(low, tile);
        high = glm::max(high, tile);
    }
    const float border = settings.cellSize * 2;
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.bmin[0] = static_cast<float>(low.x) * NavMeshSurface::tileSize - half - border;
    // Together with bmax[1] this spans -1 to agentHeight + 1. ReachesTiles tests obstacles against
    // the same heights, so the two have to change together.
    config.bmin[1] = -1.0f;
    config.bmin[2] = static_cast<float>(low.y) * NavMeshSurface::tileSize - half - border;
    config.bmax[0] = static_cast<float>(high.x) * NavMeshSurface::tileSize + half + border;
    config.bmax[1] = settings.agentHeight + 1.0f;
    config.bmax[2] = static_cast<float>(high.y) * NavMeshSurface::tileSize + half + border;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    config.walkableSlopeAngle = 45;
    // Recast counts in cells. Height rounds up and climb down, so neither allows more than was
    // asked: 2.0 / 0.1 gives 20, 0.4 / 0.1 gives 4.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(0.4f / config.ch));
    // The small subtraction keeps rounding noise from adding a cell: 0.3 / 0.15 coming out as
    // 2.000001 would otherwise round up to 3.
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs - 1e-3f));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 4;
    config.mergeRegionArea = 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;

    std::vector<float> vertices;
    std::vector<int> triangles;
    for (const auto& tile : tiles) {
        const float x = static_cast<float>(tile.x) * NavMeshSurface::tileSize;
        const float z = static_cast<float>(tile.y) * NavMeshSurface::tileSize;
        // This tile's four corners start here: the second tile has first = 4 and triangles 4 5 6
        // and 4 6 7, wound so that they face up.
        const int first = static_cast<int>(vertices.size() / 3);
        vertices.insert(vertices.end(), {x - half, 0, z - half, x - half, 0, z + half, x + half, 0, z + half,
                                         x + half, 0, z - half});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    std::vector<unsigned char> areas(triangles.size() / 3, RC_WALKABLE_AREA);

    rcContext context(false);
    HeightfieldPtr heightfield(rcAllocHeightfield());
    CompactPtr compact(rcAllocCompactHeightfield());
    ContoursPtr contours(rcAllocContourSet());
    PolyMeshPtr polyMesh(rcAllocPolyMesh());
    DetailPtr detail(rcAllocPolyMeshDetail());
    if (!heightfield || !compact || !contours || !polyMesh || !detail ||
        !rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(vertices.size() / 3),
                              triangles.data(), areas.data(), static_cast<int>(areas.size()), *heightfield,
                              config.walkableClimb) ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield,
                                   *compact)) {
        Log::Error("NavMeshSurface: rasterising the walkable tiles failed");
        return {};
    }
    // Before the erosion below, so that the agent radius is also kept clear around each obstacle;
    // cut out afterwards, agents could graze the box.
    for (const NavMeshObstacle* obstacle : obstacles) {
        glm::vec3 min, max;
        obstacle->WorldBounds(min, max);
        rcMarkBoxArea(&context, &min.x, &max.x, RC_NULL_AREA, *compact);
    }
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh) ||
        !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail)) {
        Log::Error("NavMeshSurface: building the walkable polygons failed");
        return {};
    }
    if (polyMesh->npolys == 0) {
        Log::Warning("NavMeshSurface: the walkable tiles leave no room for an agent of radius " +
                     std::to_string(settings.agentRadius));
        return {};
    }
    // dtQueryFilter passes only polygons that share a flag with it, so one left at 0 would be
    // neither found nor crossed.
    for (int i = 0; i < polyMesh->npolys; ++i) {
        polyMesh->flags[i] = walkFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = static_cast<float>(config.walkableClimb) * config.ch;
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    MeshData result;
    if (!dtCreateNavMeshData(&params, &result.data, &result.size)) {
        Log::Error("NavMeshSurface: creating the navigation data failed");
        return {};
    }
    return result;
}

}  // namespace

// Agents and obstacles are borrowed pointers that their destructors take out again. For a
// registered agent, agents[registrySlot] is the agent itself.
struct NavMeshSurface::State {
    MeshPtr mesh;
    QueryPtr query;
    std::unique_ptr<Crowd> crowd;
    dtQueryFilter filter;
    int polygons = 0;
    std::vector<glm::ivec2> tiles;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    // A queue that keeps its storage: served from `requestHead`, emptied once all are served.
    std::vector<Ref<NavMeshAgent>> requests;
    size_t requestHead = 0;
    // Obstacles came or went since the last update; a rebuild is due for one that cut the mesh.
    bool obstaclesDirty = false;
    bool rebuildDue = false;

    // Run before the crowd goes away, as the indices would otherwise be taken for members of the
    // next crowd. Destinations are kept, and Rebuild queues them again.
    void RemoveAllFromCrowd() {
        for (NavMeshAgent* agent : agents) {
            agent->crowdIndex = -1;
            agent->requestQueued = false;
        }
        requests.clear();
        requestHead = 0;
    }
};

NavMeshSurface::State& NavMeshSurface::state() {
    static State instance;
    return instance;
}

Crowd* NavMeshSurface::crowd() {
    return state().crowd.get();
}

dtNavMeshQuery* NavMeshSurface::query() {
    return state().query.get();
}

const dtQueryFilter& NavMeshSurface::filter() {
    return state().filter;
}

bool NavMeshSurface::IsBuilt() {
    return state().mesh != nullptr;
}

int NavMeshSurface::polygonCount() {
    return state().polygons;
}

const dtNavMesh* NavMeshSurface::navMesh() {
    return state().mesh.get();
}

const std::vector<glm::ivec2>& NavMeshSurface::tiles() {
    return state().tiles;
}

const std::vector<NavMeshAgent*>& NavMeshSurface::agents() {
    return state().agents;
}

// Keeps the first of each repeated tile: (0,0), (1,0), (0,0) stores two. The argument must not be
// the vector that tiles() returns, since that is emptied before the loop reads it.
bool NavMeshSurface::Build(const std::vector<glm::ivec2>& walkableTiles) {
    std::set<std::pair<int, int>> unique;
    State& s = state();
    s.tiles.clear();
    for (const auto& tile : walkableTiles) {
        if (unique.emplace(tile.x, tile.y).second) {
            s.tiles.push_back(tile);
        }
    }
    return Rebuild();
}

// Agents and obstacles stay registered, so a later Build picks them up again. The crowd refers to
// the query and the query to the mesh, hence the order of release.
void NavMeshSurface::Clear() {
    State& s = state();
    if (s.crowd) {
        s.RemoveAllFromCrowd();
    }
    s.crowd.reset();
    s.query.reset();
    s.mesh.reset();
    s.polygons = 0;
    s.tiles.clear();
    s.obstaclesDirty = false;
    s.rebuildDue = false;
    for (NavMeshObstacle* obstacle : s.obstacles) {
        obstacle->inMesh = false;
    }
}

void NavMeshSurface::Reset() {
    Clear();
    settings = NavMeshSettings{};
}

bool NavMeshSurface::Rebuild() {
    State& s = state();
    // Clear empties the tile list, so it is taken out first and put back after; the tiles thus
    // outlast a failed build.
    std::vector<glm::ivec2> tiles = std::move(s.tiles);
    Clear();
    s.tiles = std::move(tiles);
    if (s.tiles.empty()) {
        Log::Warning("NavMeshSurface: no walkable tiles; the nav mesh is empty");
        return false;
    }
    MeshData data = BuildMeshData(s.tiles, s.obstacles, settings);
    if (!data.data) {
        return false;
    }
    MeshPtr mesh(dtAllocNavMesh());
    QueryPtr query(dtAllocNavMeshQuery());
    // With DT_TILE_FREE_DATA a successful init hands the block to the mesh; only after a failure
    // does it have to be freed here.
    if (!mesh || dtStatusFailed(mesh->init(data.data, data.size, DT_TILE_FREE_DATA))) {
        dtFree(data.data);
        Log::Error("NavMeshSurface: the nav mesh could not be initialised");
        return false;
    }
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) {
        Log::Error("NavMeshSurface: the nav mesh query could not be initialised");
        return false;
    }
    s.mesh = std::move(mesh);
    s.query = std::move(query);
    // The build took in every enabled obstacle, even one that reaches no tile; cutsMesh records
    // which need a rebuild when they leave.
    for (NavMeshObstacle* obstacle : s.obstacles) {
        obstacle->inMesh = true;
        obstacle->cutsMesh = ReachesTiles(*obstacle);
    }
    s.polygons = 0;
    // A mesh made by this init holds a single tile, at index 0. The cast picks the const getTile,
    // as the other overload is private.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(s.mesh.get())->getTile(0);
    s.polygons = tile && tile->header ? tile->header->polyCount : 0;
    s.crowd = std::make_unique<Crowd>(*s.query, s.filter,
                                      std::max(settings.maxAgents, static_cast<int>(s.agents.size())));
    // SetDestination looks the polygon up again, because the stored ref belongs to the previous
    // mesh, and queues the route.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(s.agents)) {
        if (Place(*agent, agent->position()) && agent->hasDestination) {
            agent->SetDestination(agent->destinationValue);
        }
    }
    return true;
}

bool NavMeshSurface::NearestPoly(const glm::vec3& point, const glm::vec3& halfExtents, unsigned int& ref,
                                 glm::vec3& nearest) {
    dtNavMeshQuery* q = query();
    if (!q) {
        return false;
    }
    dtPolyRef found = 0;
    if (dtStatusFailed(q->findNearestPoly(&point.x, &halfExtents.x, &filter(), &found, &nearest.x)) ||
        !found) {
        return false;
    }
    ref = found;
    return true;
}

std::optional<glm::vec3> NavMeshSurface::SamplePosition(const glm::vec3& point, float maxDistance) {
    unsigned int ref = 0;
    glm::vec3 nearest;
    // The search box is larger than the distance asked for: with maxDistance 1 it reaches 2 up and
    // down and 1.41 into its level corners, so the distance is checked again.
    if (!NearestPoly(point, glm::vec3(maxDistance, std::max(maxDistance, 2.0f), maxDistance), ref, nearest) ||
        glm::distance(point, nearest) > maxDistance + 1e-4f) {
        return std::nullopt;
    }
    return nearest;
}

// Independent of the crowd and planned on the spot. True also for a route that stops short, which
// path.status tells; on false the path is empty and invalid.
bool NavMeshSurface::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
    path.ClearCorners();
    const glm::vec3 extents(tileSize, 2.0f, tileSize);
    unsigned int startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!NearestPoly(from, extents, startRef, start) || !NearestPoly(to, extents, endRef, end)) {
        return false;
    }
    dtPolyRef polys[maxPathPolys];
    int count = 0;
    dtNavMeshQuery& q = *query();
    dtStatus status = q.findPath(startRef, endRef, &start.x, &end.x, &filter(), polys, &count, maxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    // The route stops on another polygon, so its end moves to the point there closest to the
    // target.
    if (polys[count - 1] != endRef) {
        q.closestPointOnPoly(polys[count - 1], &to.x, &end.x, nullptr);
    }
    // A target off the mesh is reached only as far as the mesh allows.
    glm::vec2 gap(to.x - end.x, to.z - end.z);
    // Measured level, ignoring height. A gap of 0.1 gives 0.01 > 0.0025 and counts as partial; one
    // of 0.03 gives 0.0009 and does not.
    partial = partial || glm::dot(gap, gap) > 0.05f * 0.05f;
    float corners[maxPathPolys * 3];
    int cornerCount = 0;
    q.findStraightPath(&start.x, &end.x, polys, count, corners, nullptr, nullptr, &cornerCount, maxPathPolys);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// The slot is the agent's index in the list, which spares Unregister a search. An agent must not
// register twice, as only the later slot would be remembered.
void NavMeshSurface::Register(NavMeshAgent& agent) {
    State& s = state();
    agent.registrySlot = static_cast<int>(s.agents.size());
    s.agents.push_back(&agent);
    if (s.mesh) {
        Place(agent, agent.position());
    }
}

void NavMeshSurface::Unregister(NavMeshAgent& agent) {
    State& s = state();
    Unplace(agent);
    if (agent.registrySlot < 0) {
        return;
    }
    // The last agent fills the gap: removing slot 0 of three moves slot 2 there. An agent that is
    // itself the last is written over itself, which is why its slot becomes -1 only at the end.
    s.agents[agent.registrySlot] = s.agents.back();
    s.agents[agent.registrySlot]->registrySlot = agent.registrySlot;
    s.agents.pop_back();
    agent.registrySlot = -1;
}

// Takes the agent out of the crowd first, so one with no mesh within 1 unit sideways and 2 up or
// down ends off the mesh. The crowd gets the snapped point; the transform is left to the caller or
// the next step.
bool NavMeshSurface::Place(NavMeshAgent& agent, const glm::vec3& position) {
    State& s = state();
    Unplace(agent);
    if (!s.crowd) {
        return false;
    }
    unsigned int ref = 0;
    glm::vec3 nearest;
    if (!NearestPoly(position, glm::vec3(1.0f, 2.0f, 1.0f), ref, nearest)) {
        Log::Warning("NavMeshAgent on " + agent.name() + ": " + Describe(position) +
                     " is not on the nav mesh");
        return false;
    }
    const int index = s.crowd->Add(ref, nearest, agent.CrowdParameters());
    agent.crowdIndex = index;
    return true;
}

void NavMeshSurface::Unplace(NavMeshAgent& agent) {
    State& s = state();
    if (agent.crowdIndex >= 0 && s.crowd) {
        s.crowd->Remove(agent.crowdIndex);
    }
    agent.crowdIndex = -1;
}

// While the flag is set no second entry is added; a newer destination only changes the fields that
// Update reads when the agent's turn comes.
void NavMeshSurface::QueueRequest(NavMeshAgent& agent) {
    if (!agent.requestQueued) {
        agent.requestQueued = true;
        State& s = state();
        // Served entries make room once they are half the queue, so it never grows past twice the backlog.
        if (s.requestHead > 0 && s.requestHead * 2 >= s.requests.size()) {
            // With 10 entries and 5 served, the first 5 are dropped and the head returns to 0.
            s.requests.erase(s.requests.begin(),
                             s.requests.begin() + static_cast<std::ptrdiff_t>(s.requestHead));
            s.requestHead = 0;
        }
        s.requests.emplace_back(&agent);
    }
}

// A call that changes nothing returns early, so a destructor running after OnDisable has no
// effect. The mesh is only marked here; several changes between two updates cost one rebuild.
void NavMeshSurface::SetObstacle(NavMeshObstacle& obstacle, bool active) {
    State& s = state();
    auto found = std::find(s.obstacles.begin(), s.obstacles.end(), &obstacle);
    if (active && found == s.obstacles.end()) {
        s.obstacles.push_back(&obstacle);
    } else if (!active && found != s.obstacles.end()) {
        s.obstacles.erase(found);
        // Read before inMesh is cleared. An obstacle that came and went between two updates, or
        // cut nothing, asks for no rebuild.
        s.rebuildDue = s.rebuildDue || (obstacle.inMesh && obstacle.cutsMesh);
        obstacle.inMesh = false;
    } else {
        return;
    }
    s.obstaclesDirty = true;
}

// Compares the same bounds that the build cuts out, and touching an edge already counts. Erring
// this way costs at most a rebuild that changes nothing.
bool NavMeshSurface::ReachesTiles(const NavMeshObstacle& obstacle) {
    glm::vec3 min, max;
    obstacle.WorldBounds(min, max);
    if (max.y < -1.0f || min.y > settings.agentHeight + 1.0f) {
        return false;
    }
    const float half = tileSize * 0.5f;
    for (const glm::ivec2& tile : state().tiles) {
        const glm::vec2 centre = glm::vec2(tile) * tileSize;
        if (max.x >= centre.x - half && min.x <= centre.x + half && max.z >= centre.y - half &&
            min.z <= centre.y + half) {
            return true;
        }
    }
    return false;
}

// The rebuild comes before planning so that routes use the new mesh, and planning before the step
// so that fresh routes count at once.
void NavMeshSurface::Update(float seconds) {
    State& s = state();
    if (s.obstaclesDirty) {
        s.obstaclesDirty = false;
        // New ones clear of the road join the mesh as it is; the crowd walks on undisturbed.
        for (NavMeshObstacle* obstacle : s.obstacles) {
            // Once one obstacle reaches a tile the others are not tested, since Rebuild takes them
            // all in.
            if (!obstacle->inMesh && !s.rebuildDue) {
                s.rebuildDue = ReachesTiles(*obstacle);
                obstacle->inMesh = !s.rebuildDue && s.mesh;
                obstacle->cutsMesh = false;
            }
        }
        if (s.rebuildDue && !s.tiles.empty()) {
            Rebuild();
        }
        s.rebuildDue = false;
    }
    if (!s.crowd) {
        return;
    }
    // Skipped entries count against the limit as well. With 100 waiting and a limit of 48, three
    // updates serve 48, 48 and 4.
    for (int sent = 0; sent < settings.maxRequestsPerUpdate && s.requestHead < s.requests.size(); ++sent) {
        // Fetched before the list may be cleared below.
        NavMeshAgent* agent = s.requests[s.requestHead++].Get();
        if (s.requestHead == s.requests.size()) {
            s.requests.clear();
            s.requestHead = 0;
        }
        // Besides a null agent this drops stale entries: ResetPath withdrew the request, or an
        // earlier entry of the same agent has served it.
        if (!agent || !agent->requestQueued) {
            continue;
        }
        agent->requestQueued = false;
        if (agent->crowdIndex >= 0 && agent->hasDestination &&
            !s.crowd->RequestMoveTarget(agent->crowdIndex, agent->destinationRef, agent->destinationValue)) {
            Log::Warning("NavMeshAgent on " + agent->name() + ": no path to " +
                         Describe(agent->destinationValue) + "; it stands");
        }
    }
    // With no time passed, obstacles and routes are still handled but nobody moves.
    if (seconds <= 0) {
        return;
    }
    s.crowd->Update(seconds);
    for (NavMeshAgent* agent : s.agents) {
        if (agent->crowdIndex >= 0) {
            agent->FollowCrowd(seconds);
        }
    }
}

}  // namespace Engine
