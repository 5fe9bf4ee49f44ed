#pragma once

#include <glm/glm.hpp>

#include "engine/core/Clock.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Orvane::Core {

// Tells taps from drags on its area: Dragged carries each move's offset; Up carries the position
// of a tap (released within tapSeconds and within tapDistance of where it was pressed).
class GestureHandler : public Engine::Component {
public:
    static constexpr float tapSeconds = 0.3f;
    static constexpr float tapDistance = 15.0f;  // window pixels

    Engine::ReactiveProperty<bool> Holding{false};  // from the press to the release
    Engine::Subject<glm::vec2> Down;                // never emitted; kept for symmetry with Up
    Engine::Subject<glm::vec2> Up;
    Engine::Subject<glm::vec2> Dragged;

    glm::vec2 lastPosition{0.0f};
    Engine::Clock::TimePoint lastDownTime{};

    void Reset();
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

private:
    glm::vec2 downPosition{0.0f};
};

}  // namespace Orvane::Core
