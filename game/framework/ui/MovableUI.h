#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/framework/SimpleSubject.h"

namespace Orvane::Core {

// A panel that slides between its resting place and an offset from it (game time).
class MovableUI : public Engine::Component {
public:
    SimpleSubject MoveCompleted;
    glm::vec3 defaultPosition{0.0f};
    glm::vec3 targetPosition{0.0f};  // offset from defaultPosition
    float duration = 0.3f;

    void WarpToTarget();
    void SlideToDefault();
    void SlideToTarget(std::function<void()> callback = {});

    void Awake() override;
    void OnDestroy() override;

    static void Bind(MovableUI& movable, Engine::FieldReader& fields);

private:
    void SlideTo(glm::vec3 destination, std::function<void()> callback);

    Engine::Tween slide;
};

}  // namespace Orvane::Core
