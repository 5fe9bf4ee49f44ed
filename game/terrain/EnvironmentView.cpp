#include "game/terrain/EnvironmentView.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

void EnvironmentView::Bind(EnvironmentView& self, Engine::FieldReader& fields) {
    fields.Read("ambientColor", self.ambientColor);
    fields.Read("priority", self.priority);
}

EnvironmentView& EnvironmentView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<EnvironmentView>(templatePath, parent);
}

std::vector<EnvironmentView*>& EnvironmentView::Live() {
    static std::vector<EnvironmentView*> live;
    return live;
}

EnvironmentView* EnvironmentView::Active() {
    EnvironmentView* best = nullptr;
    for (EnvironmentView* view : Live()) {
        if (!best || view->priority >= best->priority) {
            best = view;
        }
    }
    return best;
}

void EnvironmentView::OnEnable() {
    Live().push_back(this);
}

void EnvironmentView::OnDisable() {
    std::erase(Live(), this);
}

void EnvironmentView::Update() {
    if (Active() == this) {
        Engine::RenderSettings::ambientLight = ambientColor;
    }
}

}  // namespace Project
