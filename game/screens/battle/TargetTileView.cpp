/*
 * Builds the ring marker from its template, tints its materials once in Awake and turns it by a
 * fixed step in each Update.
 */
#include "game/screens/battle/TargetTileView.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"

namespace Project {

TargetTileView& TargetTileView::Create(Engine::GameObject* parent) {
    Engine::GameObject& object = Engine::Instantiate(path, parent);
    if (auto* view = object.GetComponent<TargetTileView>()) {
        return *view;
    }
    // The instance is removed before the throw, so a template without the component leaves no
    // stray object in the scene.
    Engine::GameObject::DestroyImmediate(&object);
    throw Engine::Error(std::string("Template ") + path + " has no TargetTileView on its root");
}

void TargetTileView::Awake() {
    if (!circle) {
        return;
    }
    for (auto* renderer : circle->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        if (renderer->material) {
            renderer->material->color = color;
        }
    }
}

void TargetTileView::Update() {
    // The step is per call, not scaled by time. fmod wraps the sum so the angle doesn't grow
    // without end: 359 + 2 = 361 becomes 1.
    angle = std::fmod(angle + speed, 360.0f);
    if (circleContainer) {
        circleContainer->SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
}

void TargetTileView::Bind(TargetTileView& self, Engine::FieldReader& fields) {
    fields.Read("circleContainer", self.circleContainer);
    fields.Read("circle", self.circle);
    fields.Read("speed", self.speed);
    fields.Read("color", self.color);
}

}  // namespace Project
