#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane::Core {

// A pop: each time it is enabled it grows from nothing to maxSize after `delay` seconds over
// `lifeTime` seconds (game time), then removes its object.
class AutoEnlarge : public Engine::Component {
public:
    float maxSize = 2.0f;
    float delay = 0.0f;
    float lifeTime = 0.3f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Bind(AutoEnlarge& enlarge, Engine::FieldReader& fields);

private:
    Engine::Tween grow;
};

}  // namespace Orvane::Core
