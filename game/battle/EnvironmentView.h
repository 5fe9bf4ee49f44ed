#pragma once

#include <string>

#include "engine/core/Color.h"
#include "game/data/TerrainTheme.h"
#include "game/framework/AbstractView.h"

namespace Engine {
class FieldReader;
class GameObject;
}  // namespace Engine

namespace Project {

// Holds the scene's ambient light at its template's colour while the battle lasts.
class EnvironmentView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Stage/EnvironmentView";

    static void Register();
    static void Bind(EnvironmentView& view, Engine::FieldReader& fields);
    // The theme's own environment ("EnvironmentView_" + theme) when there is one, else the common one.
    static EnvironmentView& Create(Engine::GameObject* parent, TerrainTheme theme);
    static std::string PrefabPath(TerrainTheme theme);

    Engine::Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};

    void Update() override;
};

}  // namespace Project
