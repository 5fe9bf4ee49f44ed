/*
 * Registers the world map's component types by name, which has to happen before templates using
 * them are built. MapGroundSensor is given no binder and reads no fields.
 */
#include "game/worldmap/WorldMapComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/worldmap/MapGroundSensor.h"
#include "game/worldmap/TownView.h"
#include "game/worldmap/WorldMapView.h"

namespace Project {

void WorldMapComponents::Register() {
    Engine::ComponentRegistry::Register<WorldMapView>("WorldMapView", &WorldMapView::Bind);
    Engine::ComponentRegistry::Register<TownView>("TownView", &TownView::Bind);
    Engine::ComponentRegistry::Register<MapGroundSensor>("MapGroundSensor");
}

}  // namespace Project
