#pragma once

#include <glm/glm.hpp>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane::Core {

// Spins its object by rotationAxis (degrees) every 0.07 seconds, without end, from its first frame.
class SelfRotate : public Engine::Component {
public:
    static constexpr float stepSeconds = 0.07f;
    static constexpr float resetSeconds = 0.5f;

    bool isPlay = true;
    glm::vec3 rotationAxis{0.0f, 0.0f, -10.0f};
    Engine::Tween rotation;

    // Only matters before the first frame.
    void Play(bool play) { isPlay = play; }
    void StopRotate() { rotation.Kill(); }
    // Destroys the object after `time` real seconds.
    void Destruct(float time);
    // Stops and turns back to no rotation.
    void ResetRotation();

    void Start() override;

    static void Bind(SelfRotate& rotate, Engine::FieldReader& fields);
};

}  // namespace Orvane::Core
