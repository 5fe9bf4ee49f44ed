#include "game/worldmap/MapGroundSensor.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/worldmap/TownView.h"

namespace Project {

// Taking the press and release keeps them from reaching anything under the map.
void MapGroundSensor::OnPointerDown(const Engine::PointerEventData&) {}

void MapGroundSensor::OnPointerUp(const Engine::PointerEventData&) {}

void MapGroundSensor::OnDrag(const Engine::PointerEventData& eventData) {
    Dragged.OnNext(eventData.delta);
}

void MapGroundSensor::OnPointerClick(const Engine::PointerEventData& eventData) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        return;
    }
    // Towns are placed between physics steps; their colliders must stand where they are drawn.
    Engine::Physics::SyncTransforms();
    const Engine::Ray ray = camera->ScreenPointToRay(eventData.position);
    if (auto hit = Engine::Physics::Raycast(ray.origin, ray.direction)) {
        if (auto* town = hit->gameObject().GetComponentInParent<TownView>()) {
            town->Click();
        }
    }
}

}  // namespace Project
