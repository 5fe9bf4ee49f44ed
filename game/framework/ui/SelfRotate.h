#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "game/framework/ui/UITween.h"

namespace Orvane::Core {

// Spins its object by rotationAxis (degrees) every 0.07 seconds, without end, from its first frame.
class SelfRotate : public Engine::Component {
public:
    static constexpr float stepSeconds = 0.07f;

    bool isPlay = true;
    glm::vec3 rotationAxis{0.0f, 0.0f, -10.0f};

    // Only matters before the first frame.
    void Play(bool play) { isPlay = play; }
    void StopRotate() { spinning = false; }
    // Destroys the object after `time` real seconds.
    void Destruct(float time);
    // Stops and turns back to no rotation over 0.5 seconds.
    void ResetRotation();
    bool isRotating() const { return spinning; }

    void Start() override;
    void Update() override;

    static void Bind(SelfRotate& rotate, Engine::FieldReader& fields);

private:
    bool spinning = false;
    float destructIn = -1;
    UITween resetTween;
    glm::quat resetFrom{1, 0, 0, 0};
};

}  // namespace Orvane::Core
