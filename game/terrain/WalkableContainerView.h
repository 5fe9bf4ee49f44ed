#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/framework/AbstractView.h"

namespace Project {

// Holds the route surface and owns the navigation mesh built over the walkable tiles; the mesh
// goes when the board goes.
class WalkableContainerView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "WalkableContainerView";
    static constexpr const char* templatePath = "Prefabs/Game/Stage/WalkableContainerView";

    static WalkableContainerView& Create(Engine::GameObject* parent);
    // False (logged by the surface) when nothing walkable results.
    bool BuildNavMesh(const std::vector<glm::ivec2>& walkables);

    void OnDestroy() override;

private:
    // The board whose mesh is current: a board replaced by a newer one leaves the newer mesh alone.
    static inline WalkableContainerView* owner = nullptr;
};

}  // namespace Project
