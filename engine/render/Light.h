#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// The directional light: shines along its object's forward (+Z). The first enabled one lights the scene.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.8f;

    void OnEnable() override;
    void OnDisable() override;
    static Light* main();
};

}  // namespace Engine
