/*
 * Writes the bound colour to the global ambient light on every update, replacing any value set in
 * between.
 */
#include "game/terrain/EnvironmentView.h"

#include "engine/render/RenderSettings.h"

namespace Project {

void EnvironmentView::Bind(EnvironmentView& self, Engine::FieldReader& fields) {
    fields.Read("ambientColor", self.ambientColor);
}

void EnvironmentView::Update() {
    Engine::RenderSettings::ambientLight = ambientColor;
}

}  // namespace Project
