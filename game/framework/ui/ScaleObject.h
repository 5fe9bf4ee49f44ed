#pragma once

#include <glm/glm.hpp>

#include "engine/reactive/Disposable.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"

namespace Orvane::Core {

// Pulses its object (grow to maxSize, wait, shrink to minSize, wait) while the battle's scale
// signal is on.
class ScaleObject : public Engine::Component {
public:
    float maxSize = 1.2f;
    float minSize = 1.0f;
    float growFactor = 1.0f;
    float waitTime = 0.2f;
    glm::vec3 _defaultScale{1.0f};
    bool IsActive = false;

    void SetActiveScale(bool enabled);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Bind(ScaleObject& scale, Engine::FieldReader& fields);

private:
    enum class Phase { Idle, Grow, WaitHigh, Shrink, WaitLow };
    Phase phase = Phase::Idle;
    float waited = 0;
    Engine::Disposable subscription;  // ends with the component
};

}  // namespace Orvane::Core
