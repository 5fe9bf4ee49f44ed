/*
 * Picks an environment prefab by terrain theme, instantiates it and writes its colour into the
 * global ambient light. Create applies the colour once itself and every Update writes it again, so
 * a value set elsewhere lasts only until the next Update.
 */
#include "game/battle/EnvironmentView.h"

#include "engine/core/Error.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Templates.h"
#include "game/data/EnumText.h"

namespace Project {

void EnvironmentView::Register() {
    Engine::ComponentRegistry::Register<EnvironmentView>("EnvironmentView", &EnvironmentView::Bind);
}

void EnvironmentView::Bind(EnvironmentView& view, Engine::FieldReader& fields) {
    fields.Read("ambientColor", view.ambientColor);
}

std::string EnvironmentView::PrefabPath(TerrainTheme theme) {
    const std::string themed = std::string(prefabPath) + "_" + EnumToString(theme);
    return Engine::Templates::Exists(themed) ? themed : prefabPath;
}

EnvironmentView& EnvironmentView::Create(Engine::GameObject* parent, TerrainTheme theme) {
    const std::string path = PrefabPath(theme);
    Engine::GameObject& object = Engine::Templates::Instantiate(path, parent);
    auto* view = object.GetComponent<EnvironmentView>();
    if (!view) {
        // The instance is already in the scene under the parent, so it is destroyed before the
        // throw; otherwise a failed call would leave it there.
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error("Prefab " + path + " has no EnvironmentView on its root");
    }
    view->Update();
    return *view;
}

void EnvironmentView::Update() {
    Engine::RenderSettings::ambientLight = ambientColor;
}

}  // namespace Project
