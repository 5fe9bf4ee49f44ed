/*
 * Lets a scene object walk the nav mesh as one member of the crowd. The setters keep the agent's
 * own values and pass them on, while SetDestination and Warp only queue a route that
 * NavMeshSurface::Update plans later. After the crowd has stepped, FollowCrowd copies the result
 * back to the transform. crowdIndex is at least 0 only while a crowd exists, because
 * NavMeshSurface resets it before dropping the crowd; the methods that check it can therefore use
 * crowd() without a null test.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Corners a whole route may have; findStraightPath stops at this limit, so a longer route is cut
// off there.
constexpr int maxCorners = 256;

}  // namespace

// The surface keeps raw pointers to its agents, so one that is still registered has to leave
// first.
NavMeshAgent::~NavMeshAgent() {
    if (registrySlot >= 0) {
        NavMeshSurface::Unregister(*this);
    }
}

void NavMeshAgent::OnEnable() {
    NavMeshSurface::Register(*this);
}

void NavMeshAgent::OnDisable() {
    NavMeshSurface::Unregister(*this);
}

// From the transform rather than the crowd, so it also answers for an agent that has yet to be
// placed.
glm::vec3 NavMeshAgent::position() const {
    return transform().position();
}

void NavMeshAgent::SetSpeed(float value) {
    value = std::max(value, 0.0f);
    if (value != speedValue) {
        speedValue = value;
        PushParameters();
    }
}

void NavMeshAgent::SetAcceleration(float value) {
    accelerationValue = std::max(value, 0.0f);
    PushParameters();
}

void NavMeshAgent::SetRadius(float value) {
    radiusValue = std::max(value, 0.01f);
    PushParameters();
}

void NavMeshAgent::SetHeight(float value) {
    heightValue = std::max(value, 0.01f);
    PushParameters();
}

void NavMeshAgent::SetIsStopped(bool value) {
    if (value != stopped) {
        stopped = value;
        PushParameters();
    }
}

// Without a crowd member nothing is lost: Place reads CrowdParameters again when the agent joins.
void NavMeshAgent::PushParameters() {
    Crowd* crowd = NavMeshSurface::crowd();
    if (crowdIndex < 0 || !crowd) {
        return;
    }
    crowd->SetParameters(crowdIndex, CrowdParameters());
}

CrowdAgentParams NavMeshAgent::CrowdParameters() const {
    const auto& settings = NavMeshSurface::settings;
    CrowdAgentParams params;
    params.radius = std::min(radiusValue, settings.maxAgentRadius);
    params.height = heightValue;
    params.maxAcceleration = accelerationValue;
    // A stopped agent keeps its path and brakes.
    params.maxSpeed = stopped ? 0.0f : speedValue;
    // Uses the clamped radius: 0.5 * 2.5 = 1.25 with the defaults, and an agent of radius 3 looks
    // no further than 1 * 2.5.
    params.queryRange = params.radius * settings.collisionQueryRadii;
    params.separationWeight = 2.0f;
    return params;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!isOnNavMesh()) {
        Log::Warning("NavMeshAgent on " + name() + ": SetDestination needs the agent on the nav mesh");
        return false;
    }
    unsigned int ref = 0;
    glm::vec3 nearest;
    const glm::vec3 extents(NavMeshSurface::tileSize, 2.0f, NavMeshSurface::tileSize);
    if (!NavMeshSurface::NearestPoly(target, extents, ref, nearest)) {
        Log::Warning("NavMeshAgent on " + name() + ": no nav mesh near the destination");
        return false;
    }
    // Failed calls return above and leave the earlier destination in force. A request still
    // waiting in the queue picks up these values, so the last call before it is served wins.
    hasDestination = true;
    destinationValue = nearest;
    destinationRef = ref;
    NavMeshSurface::QueueRequest(*this);
    return true;
}

bool NavMeshAgent::Warp(const glm::vec3& target) {
    if (!isActiveAndEnabled() || !NavMeshSurface::IsBuilt()) {
        Log::Warning("NavMeshAgent on " + name() + ": Warp needs an enabled agent and a nav mesh");
        return false;
    }
    if (!NavMeshSurface::Place(*this, target)) {
        return false;
    }
    transform().SetPosition(NavMeshSurface::crowd()->agent(crowdIndex).position);
    // The old crowd member and its route went with Place, so the route is planned again from the
    // new spot.
    if (hasDestination) {
        NavMeshSurface::QueueRequest(*this);
    }
    return true;
}

// A waiting queue entry stays behind; Update skips it because requestQueued is false.
void NavMeshAgent::ResetPath() {
    hasDestination = false;
    requestQueued = false;
    if (crowdIndex >= 0) {
        NavMeshSurface::crowd()->ResetMoveTarget(crowdIndex);
    }
}

bool NavMeshAgent::pathPending() const {
    return hasDestination && requestQueued;
}

bool NavMeshAgent::hasPath() const {
    if (!hasDestination || crowdIndex < 0 || requestQueued) {
        return false;
    }
    const CrowdAgent& agent = NavMeshSurface::crowd()->agent(crowdIndex);
    return agent.target == CrowdTarget::Valid && agent.corridor.getPathCount() > 0;
}

int NavMeshAgent::StraightPath(float* points) const {
    if (!hasPath()) {
        return 0;
    }
    const CrowdAgent& agent = NavMeshSurface::crowd()->agent(crowdIndex);
    int count = 0;
    NavMeshSurface::query()->findStraightPath(&agent.position.x, agent.corridor.getTarget(),
                                              agent.corridor.getPath(), agent.corridor.getPathCount(), points,
                                              nullptr, nullptr, &count, maxCorners);
    return count;
}

void NavMeshAgent::pathCorners(std::vector<glm::vec3>& corners) const {
    corners.clear();
    float points[maxCorners * 3];
    const int count = StraightPath(points);
    for (int i = 0; i < count; ++i) {
        corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    }
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination) {
        return 0;
    }
    // Also the case when planning failed or the agent is off the mesh while it still has a
    // destination.
    if (!hasPath()) {
        return std::numeric_limits<float>::infinity();
    }
    float points[maxCorners * 3];
    const int count = StraightPath(points);
    float total = 0;
    for (int i = 1; i < count; ++i) {
        total += glm::distance(glm::vec3(points[i * 3 - 3], points[i * 3 - 2], points[i * 3 - 1]),
                               glm::vec3(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]));
    }
    return total;
}

glm::vec3 NavMeshAgent::velocity() const {
    if (crowdIndex < 0) {
        return glm::vec3(0.0f);
    }
    return NavMeshSurface::crowd()->agent(crowdIndex).velocity;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    return NavMeshSurface::CalculatePath(position(), target, path);
}

void NavMeshAgent::FollowCrowd(float seconds) {
    const CrowdAgent& agent = NavMeshSurface::crowd()->agent(crowdIndex);
    Transform& own = transform();
    const glm::vec2 heading(agent.velocity.x, agent.velocity.z);
    // The squared speed is compared, so below 0.01 units per second the object keeps its facing.
    const bool turning = updateRotation && glm::dot(heading, heading) >= 1e-4f;
    // Read before the move, while the world pose is still up to date.
    const glm::vec3 forward = turning ? own.forward() : glm::vec3(0.0f);
    own.SetPosition(agent.position);
    if (!turning) {
        return;
    }
    // Yaw turns +Z towards +X.
    const float target = glm::degrees(std::atan2(heading.x, heading.y));
    const float current = glm::degrees(std::atan2(forward.x, forward.z));
    // The shortest way round: from 170 to -170 the difference -340 becomes 20, and at 360 degrees
    // per second a step of 1/60 s turns 6 of them.
    float turn = std::remainder(target - current, 360.0f);
    const float limit = angularSpeed * seconds;
    turn = std::clamp(turn, -limit, limit);
    // The new rotation is yaw alone, so pitch and roll are dropped.
    if (std::fabs(turn) > 1e-3f) {
        own.SetRotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0, 1, 0)));
    }
}

}  // namespace Engine
