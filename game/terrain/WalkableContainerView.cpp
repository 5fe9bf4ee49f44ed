#include "game/terrain/WalkableContainerView.h"

#include "engine/navigation/NavMeshSurface.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

WalkableContainerView& WalkableContainerView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<WalkableContainerView>(templatePath, parent);
}

bool WalkableContainerView::BuildNavMesh(const std::vector<glm::ivec2>& walkables) {
    built = Engine::NavMeshSurface::Build(walkables);
    return built;
}

void WalkableContainerView::OnDestroy() {
    if (built) {
        Engine::NavMeshSurface::Clear();
    }
}

}  // namespace Project
