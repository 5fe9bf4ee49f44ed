#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "game/framework/AbstractView.h"

namespace Project {

// Keeps the scene's ambient light at one flat colour. Each theme's board carries its own, above
// the battle's plain one: of the live environments the highest priority applies, and among equals
// the one enabled last.
class EnvironmentView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "EnvironmentView";
    static constexpr const char* templatePath = "Prefabs/Game/Stage/EnvironmentView";

    Engine::Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};
    int priority = 0;

    static EnvironmentView& Create(Engine::GameObject* parent);
    // The environment that sets the light, or null when none is live.
    static EnvironmentView* Active();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Bind(EnvironmentView& self, Engine::FieldReader& fields);

private:
    static std::vector<EnvironmentView*>& Live();
};

}  // namespace Project
