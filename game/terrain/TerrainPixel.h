#pragma once

#include "engine/core/Color.h"

namespace Project {

// What one pixel of a terrain image stands for.
enum class TerrainPixelKind { Midpoint, Route, Foundation, End, Start, Wall, Decoration, Other };

class TerrainPixel {
public:
    // Rules are tried in a fixed order; the first that holds decides.
    static TerrainPixelKind Classify(const Engine::Color& color);
    // Every pixel but opaque black (the sea) is land.
    static bool IsLand(const Engine::Color& color);
    // Waypoints of a route are visited by raising key.
    static int OrderKey(const Engine::Color& color);
    static bool CountsForExtent(TerrainPixelKind kind);
    static bool IsWalkable(TerrainPixelKind kind);
};

}  // namespace Project
