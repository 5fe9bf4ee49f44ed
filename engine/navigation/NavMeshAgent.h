#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace Engine {

struct CrowdAgentParams;

// Walks its object over the nav mesh as a member of the crowd, which keeps agents apart.
// Placed where its object stands when enabled (or when the mesh is built); disabled agents leave the crowd.
class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;
    float speed() const { return speedValue; }
    void SetSpeed(float value);
    float acceleration() const { return accelerationValue; }
    void SetAcceleration(float value);
    float radius() const { return radiusValue; }
    void SetRadius(float value);
    float height() const { return heightValue; }
    void SetHeight(float value);
    // Degrees per second the object turns towards its walking direction.
    float angularSpeed = 360;
    bool updateRotation = true;

    // False with a log line when the agent is not on the mesh or the point has no mesh near it.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return hasDestination ? destinationValue : position(); }
    // Moves the agent at once; keeps going to its destination from there.
    bool Warp(const glm::vec3& target);
    void ResetPath();
    bool isStopped() const { return stopped; }
    void SetIsStopped(bool value);

    bool isOnNavMesh() const { return crowdIndex >= 0; }
    bool hasPath() const;
    bool pathPending() const;
    // Along the current path; infinite while the path is pending, 0 without a destination.
    float remainingDistance() const;
    // Fills `corners` (reusing its storage) from the agent's position to the end of the current
    // path; empty while pending.
    void pathCorners(std::vector<glm::vec3>& corners) const;
    glm::vec3 velocity() const;
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSurface;

    glm::vec3 position() const;
    void PushParameters();
    CrowdAgentParams CrowdParameters() const;
    void FollowCrowd(float seconds);
    // The corners into `points` (x, y, z each); returns how many.
    int StraightPath(float* points) const;

    float speedValue = 3.5f;
    float accelerationValue = 8.0f;
    float radiusValue = 0.5f;
    float heightValue = 2.0f;
    bool stopped = false;
    bool hasDestination = false;
    bool requestQueued = false;
    glm::vec3 destinationValue{0.0f};
    unsigned int destinationRef = 0;
    int crowdIndex = -1;
    int registrySlot = -1;
};

}  // namespace Engine
