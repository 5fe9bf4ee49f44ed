#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace Engine {
class DecalLayer;
class GameObject;
}  // namespace Engine

namespace Project {

// The ketchup a hit or a death leaves on the board: splats on one decal layer per battle, kept on
// the battle's effect object, so every enemy of the battle paints the same ground and the stains
// go with the battle. The layer holds a fixed number; the oldest stains make way.
class KetchupStain {
public:
    static constexpr int capacity = 384;
    static constexpr float hitSize = 0.25f;
    // An enemy's first coloured hit splashes, then every third: a road under fire stays a road.
    static constexpr int hitsPerSplash = 3;
    static constexpr float deathSize = 1.1f;
    // What a death leaves when the killing hit carried no colour of its own.
    static const Engine::Color ketchup;

    // The battle's layer, made on first use.
    static Engine::DecalLayer& Layer(Engine::GameObject& battle);
    // A splat of `size` (varied a little) where `point` lies over the board.
    static void Drop(Engine::DecalLayer& layer, glm::vec3 point, Engine::Color color, float size);
    // Opaque black is the colour of hits that leave no stain.
    static bool Stains(const Engine::Color& color);
};

}  // namespace Project
