#pragma once

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "game/framework/AbstractView.h"

namespace Project {

// Keeps the scene's ambient light at one flat colour; each theme's board carries its own.
class EnvironmentView : public Orvane::Core::AbstractView {
public:
    Engine::Color ambientColor{0.45f, 0.45f, 0.5f, 1.0f};

    void Update() override;
    static void Bind(EnvironmentView& self, Engine::FieldReader& fields);
};

}  // namespace Project
