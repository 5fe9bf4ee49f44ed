#pragma once

namespace Engine {

// How the nav mesh is built from tiles and how its crowd is tuned.
struct NavMeshSettings {
    float agentRadius = 0.3f;  // erosion of the walkable area at its borders
    float agentHeight = 2.0f;
    float cellSize = 0.15f;  // tile edges fall on cell edges
    float cellHeight = 0.1f;
    int maxAgents = 1024;         // grows when exceeded
    float maxAgentRadius = 1.0f;  // larger agent radii are clamped
    // Crowd tuning: neighbours are looked for within this many agent radii; the avoidance
    // sampling, when on, is the cheap adaptive pattern, which suits straight roads.
    float collisionQueryRadii = 2.5f;
    bool obstacleAvoidance = false;  // separation alone keeps a road crowd apart at a third of the cost
    // New destinations handed to the crowd per update; the rest wait for the next frames.
    int maxRequestsPerUpdate = 48;
};

}  // namespace Engine
