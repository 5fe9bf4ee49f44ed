/*
 * Builds the shared navigation surface from a board's walkable tiles and remembers the view that
 * built it, so that only this view clears it on destruction.
 */
#include "game/terrain/WalkableContainerView.h"

#include "engine/navigation/NavMeshSurface.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

WalkableContainerView& WalkableContainerView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<WalkableContainerView>(templatePath, parent);
}

bool WalkableContainerView::BuildNavMesh(const std::vector<glm::ivec2>& walkables) {
    const bool built = Engine::NavMeshSurface::Build(walkables);
    // After a failed build there is no owner, so OnDestroy leaves the surface untouched.
    owner = built ? this : nullptr;
    return built;
}

void WalkableContainerView::OnDestroy() {
    if (owner == this) {
        Engine::NavMeshSurface::Clear();
        owner = nullptr;
    }
}

}  // namespace Project
