/*
 * Enters the board's view types in the component registry, each under a name and, for those that
 * read fields, with the Bind function that fills them.
 */
#include "game/terrain/TerrainViews.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/terrain/CameraView.h"
#include "game/terrain/EnvironmentView.h"
#include "game/terrain/FoundationPointerView.h"
#include "game/terrain/FoundationView.h"
#include "game/terrain/GoalView.h"
#include "game/terrain/IslandView.h"
#include "game/terrain/RouteDrawerView.h"
#include "game/terrain/StageView.h"
#include "game/terrain/StartPointView.h"
#include "game/terrain/WalkableContainerView.h"

namespace Project {

// The names are plain strings that the compiler does not check against the types, so renaming a
// view means changing its entry here too.
void TerrainViews::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<StageView>("StageView", &StageView::Bind);
    ComponentRegistry::Register<IslandView>("IslandView", &IslandView::Bind);
    ComponentRegistry::Register<RouteDrawerView>("RouteDrawerView", &RouteDrawerView::Bind);
    // No Bind is passed for this type, unlike its neighbours.
    ComponentRegistry::Register<WalkableContainerView>("WalkableContainerView");
    ComponentRegistry::Register<FoundationView>("FoundationView", &FoundationView::Bind);
    ComponentRegistry::Register<FoundationPointerView>("FoundationPointerView", &FoundationPointerView::Bind);
    // StartPointView::Bind reads ufo, upY and downY; the name equals its typeName, which
    // ViewLookup puts in its error.
    ComponentRegistry::Register<StartPointView>("StartPointView", &StartPointView::Bind);
    ComponentRegistry::Register<GoalView>("GoalView", &GoalView::Bind);
    ComponentRegistry::Register<CameraView>("CameraView", &CameraView::Bind);
    ComponentRegistry::Register<EnvironmentView>("EnvironmentView", &EnvironmentView::Bind);
}

}  // namespace Project
