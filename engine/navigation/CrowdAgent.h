#pragma once

#include <DetourPathCorridor.h>

#include <glm/glm.hpp>

namespace Engine {

struct CrowdAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float maxSpeed = 0.0f;
    float maxAcceleration = 0.0f;
    // Neighbours are kept apart within this distance.
    float queryRange = 1.25f;
    float separationWeight = 2.0f;
};

enum class CrowdTarget { None, Valid, Failed };

// One member of the crowd: where it stands, how it moves and the corridor of polygons it follows.
struct CrowdAgent {
    static constexpr int maxCorners = 4;

    bool active = false;
    CrowdAgentParams params;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 desiredVelocity{0.0f};
    dtPathCorridor corridor;
    CrowdTarget target = CrowdTarget::None;
    // The next corners of the corridor, nearest first, steered for this step.
    int cornerCount = 0;
    float corners[maxCorners * 3] = {};
    unsigned char cornerFlags[maxCorners] = {};
    dtPolyRef cornerPolys[maxCorners] = {};
    // Where, on which polygon and for how long a corridor the corners were found.
    glm::vec2 cornersFrom{0.0f};
    dtPolyRef cornersPoly = 0;
    int cornersPathCount = 0;
};

}  // namespace Engine
