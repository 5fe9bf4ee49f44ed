/*
 * Turns the walkable tiles into a coloured, textured mesh and a set of collider objects. SetData
 * does all the work in one pass and needs meshFilter bound beforehand.
 */
#include "game/terrain/RouteDrawerView.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/terrain/RouteAtlas.h"
#include "game/terrain/RouteSurface.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

void RouteDrawerView::Bind(RouteDrawerView& self, Engine::FieldReader& fields) {
    fields.Read("meshFilter", self.meshFilter);
    fields.Read("walkableColliderPrefab", self.walkableColliderPrefab);
}

RouteDrawerView& RouteDrawerView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<RouteDrawerView>(templatePath, parent);
}

void RouteDrawerView::SetData(const std::vector<glm::ivec2>& walkables, const Engine::Color& color) {
    tiles = walkables;
    auto* renderer = meshFilter->GetComponent<Engine::MeshRenderer>();
    if (renderer) {
        renderer->material->color = color;
        // A texture already on the material is kept; the shared atlas only fills the gap.
        if (!renderer->material->mainTexture) {
            renderer->material->mainTexture = RouteAtlas::Shared();
        }
    }
    // Colliders become siblings of this object, not children. StageView creates the drawer under
    // its walkable container, so they land there before BuildNavMesh is called.
    Engine::GameObject* colliderParent = gameObject().parent();
    if (!walkableColliderPrefab.empty()) {
        for (const glm::ivec2 tile : tiles) {
            Engine::GameObject& collider = Engine::Instantiate(walkableColliderPrefab, colliderParent);
            collider.transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(tile));
            collider.transform().SetLocalScale(glm::vec3(1.5f));
        }
    }
    // The random source decides only how each tile's UVs are mirrored; positions and shapes depend
    // on the tiles alone.
    meshFilter->mesh = RouteSurface::Build(tiles, [] { return Engine::Random::value(); });
}

}  // namespace Project
