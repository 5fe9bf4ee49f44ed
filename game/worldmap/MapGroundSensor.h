#pragma once

#include <glm/vec2.hpp>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Project {

// A full-screen interface element under the menus: drags move the map, and a tap is cast into the
// scene through the main camera to find the town under it.
class MapGroundSensor : public Engine::Component {
public:
    Engine::Subject<glm::vec2> Dragged;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
};

}  // namespace Project
