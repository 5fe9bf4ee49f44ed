#include "engine/navigation/Crowd.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Share of an overlap undone in one pass, split between the two agents.
constexpr float collisionResolveFactor = 0.7f;
constexpr int collisionPasses = 4;
// Corners are looked for again once an agent has moved this far since they were found (or its
// corridor changed); in between a step's push is too small to change the way ahead.
constexpr float cornerRefresh = 0.1f;

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

// The corridor's funnel drops a corner this near.
bool FarFromCorner(const float* corner, const glm::vec2& at) {
    constexpr float near = 0.01f;
    const glm::vec2 gap = glm::vec2(corner[0], corner[2]) - at;
    return glm::dot(gap, gap) > near * near;
}

glm::vec3 Lift(const glm::vec2& v) {
    return {v.x, 0.0f, v.y};
}

// Heading to the next corner, bent away from the one after it so the agent swings wide of the
// turn instead of brushing its inner edge.
glm::vec2 SmoothSteerDirection(const CrowdAgent& agent) {
    if (agent.cornerCount == 0) {
        return glm::vec2(0.0f);
    }
    const float* p0 = agent.corners;
    const float* p1 = &agent.corners[std::min(1, agent.cornerCount - 1) * 3];
    const glm::vec2 at = Flat(agent.position);
    const glm::vec2 toFirst = glm::vec2(p0[0], p0[2]) - at;
    glm::vec2 toSecond = glm::vec2(p1[0], p1[2]) - at;
    const float firstLength = glm::length(toFirst);
    const float secondLength = glm::length(toSecond);
    if (secondLength > 0.001f) {
        toSecond /= secondLength;
    }
    const glm::vec2 direction = toFirst - toSecond * firstLength * 0.5f;
    const float length = glm::length(direction);
    return length > 0.0f ? direction / length : glm::vec2(0.0f);
}

// How far the end of the path is, up to `range` (also when the end is not among the corners yet).
float DistanceToGoal(const CrowdAgent& agent, float range) {
    if (agent.cornerCount == 0 || !(agent.cornerFlags[agent.cornerCount - 1] & DT_STRAIGHTPATH_END)) {
        return range;
    }
    const float* end = &agent.corners[(agent.cornerCount - 1) * 3];
    return std::min(glm::distance(Flat(agent.position), glm::vec2(end[0], end[2])), range);
}

}  // namespace

Crowd::Crowd(dtNavMeshQuery& query, const dtQueryFilter& filter, int reserve) : query(query), filter(filter) {
    const size_t count = static_cast<size_t>(std::max(reserve, 1));
    agents.reserve(count);
    freeIndices.reserve(count);
    live.reserve(count);
    livePoints.reserve(count);
    walked.reserve(count);
    pushes.reserve(count);
    neighbours.reserve(count * maxNeighbours);
    neighbourCounts.reserve(count);
}

int Crowd::Add(unsigned int ref, const glm::vec3& position, const CrowdAgentParams& params) {
    int index;
    if (!freeIndices.empty()) {
        index = freeIndices.back();
        freeIndices.pop_back();
    } else {
        index = static_cast<int>(agents.size());
        agents.push_back(std::make_unique<CrowdAgent>());
        agents.back()->corridor.init(maxPathPolys);
    }
    CrowdAgent& agent = *agents[static_cast<size_t>(index)];
    agent.active = true;
    agent.params = params;
    agent.position = position;
    agent.velocity = agent.desiredVelocity = glm::vec3(0.0f);
    agent.corridor.reset(ref, &position.x);
    agent.target = CrowdTarget::None;
    agent.cornerCount = 0;
    agent.cornersPoly = 0;
    return index;
}

void Crowd::Remove(int index) {
    CrowdAgent& agent = *agents[static_cast<size_t>(index)];
    if (agent.active) {
        agent.active = false;
        freeIndices.push_back(index);
    }
}

void Crowd::SetParameters(int index, const CrowdAgentParams& params) {
    agents[static_cast<size_t>(index)]->params = params;
}

bool Crowd::RequestMoveTarget(int index, unsigned int ref, const glm::vec3& position) {
    CrowdAgent& agent = *agents[static_cast<size_t>(index)];
    int count = 0;
    const dtStatus status = query.findPath(agent.corridor.getFirstPoly(), ref, &agent.position.x, &position.x,
                                           &filter, pathBuffer, &count, maxPathPolys);
    // A target out of reach is walked to as near as the mesh allows.
    glm::vec3 end = position;
    if (dtStatusFailed(status) || count == 0 ||
        (pathBuffer[count - 1] != ref &&
         dtStatusFailed(query.closestPointOnPoly(pathBuffer[count - 1], &position.x, &end.x, nullptr)))) {
        agent.corridor.reset(agent.corridor.getFirstPoly(), &agent.position.x);
        agent.target = CrowdTarget::Failed;
        agent.desiredVelocity = glm::vec3(0.0f);
        return false;
    }
    agent.corridor.setCorridor(&end.x, pathBuffer, count);
    agent.target = CrowdTarget::Valid;
    agent.cornerCount = 0;
    return true;
}

void Crowd::ResetMoveTarget(int index) {
    CrowdAgent& agent = *agents[static_cast<size_t>(index)];
    agent.target = CrowdTarget::None;
    agent.desiredVelocity = glm::vec3(0.0f);
}

void Crowd::FindNeighbours(size_t slot) {
    const Live& self = live[slot];
    NeighbourGrid::Near found[maxNeighbours];
    const int count = grid.Nearest(
        livePoints[slot], self.queryRange,
        [&](int other) {
            // One above the other (a flyer over a walker) is no neighbour.
            const Live& them = live[static_cast<size_t>(other)];
            return other != static_cast<int>(slot) &&
                   std::fabs(self.y - them.y) < (self.height + them.height) * 0.5f;
        },
        found, maxNeighbours);
    Neighbour* kept = &neighbours[slot * maxNeighbours];
    for (int n = 0; n < count; ++n) {
        kept[n] = {found[n].index, found[n].distanceSquared,
                   self.radius + live[static_cast<size_t>(found[n].index)].radius};
    }
    neighbourCounts[slot] = count;
}

void Crowd::FindCorners(CrowdAgent& agent) {
    const glm::vec2 at = Flat(agent.position);
    const glm::vec2 moved = at - agent.cornersFrom;
    if (agent.cornerCount > 0 && agent.corridor.getFirstPoly() == agent.cornersPoly &&
        agent.corridor.getPathCount() == agent.cornersPathCount &&
        glm::dot(moved, moved) < cornerRefresh * cornerRefresh) {
        // Still in the corridor they were found in and near where: they still lead the way, less
        // any reached since.
        while (agent.cornerCount > 0 && !FarFromCorner(agent.corners, at)) {
            --agent.cornerCount;
            std::copy(agent.corners + 3, agent.corners + 3 + agent.cornerCount * 3, agent.corners);
            std::copy(agent.cornerFlags + 1, agent.cornerFlags + 1 + agent.cornerCount, agent.cornerFlags);
            std::copy(agent.cornerPolys + 1, agent.cornerPolys + 1 + agent.cornerCount, agent.cornerPolys);
        }
        return;
    }
    agent.cornersFrom = at;
    agent.cornersPoly = agent.corridor.getFirstPoly();
    agent.cornersPathCount = agent.corridor.getPathCount();
    if (agent.corridor.getPathCount() == 1) {
        // Within one polygon the way to the target is straight (polygons are convex).
        const float* target = agent.corridor.getTarget();
        agent.cornerCount = FarFromCorner(target, at) ? 1 : 0;
        std::copy(target, target + 3, agent.corners);
        agent.cornerFlags[0] = DT_STRAIGHTPATH_END;
        agent.cornerPolys[0] = 0;
        return;
    }
    agent.cornerCount = agent.corridor.findCorners(agent.corners, agent.cornerFlags, agent.cornerPolys,
                                                   CrowdAgent::maxCorners, &query, &filter);
}

glm::vec3 Crowd::Steer(size_t slot, const CrowdAgent& agent) const {
    const float slowDownRadius = agent.params.radius * 2.0f;
    const float speedScale = DistanceToGoal(agent, slowDownRadius) / slowDownRadius;
    const float desiredSpeed = agent.params.maxSpeed;
    glm::vec2 velocity = SmoothSteerDirection(agent) * desiredSpeed * speedScale;

    const float separationRange = agent.params.queryRange;
    const float inverseRange = 1.0f / separationRange;
    glm::vec2 away(0.0f);
    float count = 0;
    const Neighbour* near = &neighbours[slot * maxNeighbours];
    for (int n = 0; n < neighbourCounts[slot]; ++n) {
        const glm::vec2 gap = livePoints[slot] - livePoints[static_cast<size_t>(near[n].slot)];
        const float distanceSquared = near[n].distanceSquared;
        if (distanceSquared < 0.00001f) {
            continue;
        }
        const float distance = std::sqrt(distanceSquared);
        const float ratio = distance * inverseRange;
        const float weight = agent.params.separationWeight * (1.0f - ratio * ratio);
        away += gap * (weight / distance);
        count += 1.0f;
    }
    if (count > 0.0f) {
        velocity += away / count;
        // Pulled back towards the desired speed (by the ratio of squares, a firm brake on a crowd).
        const float speedSquared = glm::dot(velocity, velocity);
        const float desiredSquared = desiredSpeed * desiredSpeed;
        if (speedSquared > desiredSquared) {
            velocity *= desiredSquared / speedSquared;
        }
    }
    return Lift(velocity);
}

void Crowd::PushApart() {
    pushes.resize(live.size());
    for (int pass = 0; pass < collisionPasses; ++pass) {
        for (size_t slot = 0; slot < live.size(); ++slot) {
            const Neighbour* near = &neighbours[slot * maxNeighbours];
            glm::vec2 push(0.0f);
            float count = 0;
            for (int n = 0; n < neighbourCounts[slot]; ++n) {
                const size_t other = static_cast<size_t>(near[n].slot);
                glm::vec2 gap = livePoints[slot] - livePoints[other];
                const float reach = near[n].reach;
                const float distanceSquared = glm::dot(gap, gap);
                if (distanceSquared > reach * reach) {
                    continue;
                }
                const float distance = std::sqrt(distanceSquared);
                float share;
                if (distance < 0.0001f) {
                    // On top of each other: part sideways, each to its own side.
                    const glm::vec2 heading =
                        Flat(agents[static_cast<size_t>(live[slot].index)]->desiredVelocity);
                    gap = live[slot].index > live[other].index ? glm::vec2(-heading.y, heading.x)
                                                               : glm::vec2(heading.y, -heading.x);
                    share = 0.01f;
                } else {
                    share = (reach - distance) * 0.5f * collisionResolveFactor / distance;
                }
                push += gap * share;
                count += 1.0f;
            }
            pushes[slot] = count > 0.0f ? push / count : glm::vec2(0.0f);
        }
        for (size_t slot = 0; slot < live.size(); ++slot) {
            livePoints[slot] += pushes[slot];
        }
    }
}

void Crowd::Update(float seconds) {
    live.clear();
    livePoints.clear();
    float range = 0.0f;
    for (size_t index = 0; index < agents.size(); ++index) {
        const CrowdAgent& agent = *agents[index];
        if (agent.active) {
            live.push_back({static_cast<int>(index), agent.position.y, agent.params.height,
                            agent.params.radius, agent.params.queryRange});
            livePoints.push_back(Flat(agent.position));
            range = std::max(range, agent.params.queryRange);
        }
    }
    grid.Build(livePoints, range);
    neighbours.resize(live.size() * maxNeighbours);
    neighbourCounts.resize(live.size());
    // The crowd is searched in a pass of its own over the packed arrays alone, which keeps the agents
    // and the mesh out of the cache meanwhile.
    for (size_t slot = 0; slot < live.size(); ++slot) {
        FindNeighbours(slot);
    }
    // Velocity turns towards the desired one within the acceleration, then moves the agent: in the
    // same visit to it, into a copy of the points, since steering reads the neighbours' unmoved ones.
    walked.resize(live.size());
    for (size_t slot = 0; slot < live.size(); ++slot) {
        CrowdAgent& agent = *agents[static_cast<size_t>(live[slot].index)];
        if (agent.target == CrowdTarget::Valid) {
            FindCorners(agent);
            agent.desiredVelocity = Steer(slot, agent);
        }
        const float maxChange = agent.params.maxAcceleration * seconds;
        glm::vec3 change = agent.desiredVelocity - agent.velocity;
        const float size = glm::length(change);
        if (size > maxChange) {
            change *= maxChange / size;
        }
        agent.velocity += change;
        walked[slot] = livePoints[slot];
        if (glm::length(agent.velocity) > 0.0001f) {
            walked[slot] += Flat(agent.velocity) * seconds;
        } else {
            agent.velocity = glm::vec3(0.0f);
        }
    }
    livePoints.swap(walked);
    PushApart();
    for (size_t slot = 0; slot < live.size(); ++slot) {
        CrowdAgent& agent = *agents[static_cast<size_t>(live[slot].index)];
        const glm::vec3 moved(livePoints[slot].x, agent.position.y, livePoints[slot].y);
        agent.corridor.movePosition(&moved.x, &query, &filter);
        const float* kept = agent.corridor.getPos();
        agent.position = glm::vec3(kept[0], kept[1], kept[2]);
        // Without a target the corridor is only the polygon underfoot.
        if (agent.target != CrowdTarget::Valid) {
            agent.corridor.reset(agent.corridor.getFirstPoly(), kept);
        }
    }
}

}  // namespace Engine
