#pragma once

namespace Engine {

// How the nav mesh is built from tiles and how its crowd is tuned.
struct NavMeshSettings {
    float agentRadius = 0.3f;  // erosion of the walkable area at its borders
    float agentHeight = 2.0f;
    float cellSize = 0.15f;  // tile edges fall on cell edges
    float cellHeight = 0.1f;
    int maxAgents = 1024;         // room kept for this many; more still fit
    float maxAgentRadius = 1.0f;  // larger agent radii are clamped
    // Neighbours are kept apart within this many agent radii.
    float collisionQueryRadii = 2.5f;
    // New destinations planned per update; the rest wait for the next frames.
    int maxRequestsPerUpdate = 48;
};

}  // namespace Engine
