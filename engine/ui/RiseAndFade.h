#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;

// Lifts an interface element and fades its graphic out over `duration` seconds of game time, then
// switches the object off and fires onFinished: damage numbers and coin texts. It starts when the
// object is switched on, so a pooled text plays again each time it is handed out.
class RiseAndFade : public Component {
public:
    // Canvas units per second, upwards in the parent's space.
    float riseSpeed = 60.0f;
    float duration = 1.0f;
    // The share of the duration before the fading begins.
    float fadeStart = 0.5f;
    UIEvent<> onFinished;

    // Plays again from the start (taking the graphic's colour as it is now as the opaque one).
    void Restart();
    float elapsed() const { return age; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();

    Graphic* graphic = nullptr;
    Color opaque;
    glm::vec3 origin{0.0f};
    float age = 0.0f;
    bool playing = false;
};

}  // namespace Engine
