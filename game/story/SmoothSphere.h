#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class FieldReader;
class Mesh;
}  // namespace Engine

namespace Project {

// Swaps its object's mesh for a finely divided sphere of diameter 1, for the few shapes (a planet
// filling the screen) where the built-in sphere's facets would show.
class SmoothSphere : public Engine::Component {
public:
    int segments = 64;

    void Awake() override;

    // Shared per division count.
    static std::shared_ptr<const Engine::Mesh> Mesh(int segments);

    static void Bind(SmoothSphere& self, Engine::FieldReader& fields);
};

}  // namespace Project
