#pragma once

#include <glm/glm.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace Orvane::Core {

// Tells taps from drags on its area: Dragged carries each move's offset; Up carries the position
// of a tap (released within tapSeconds and within tapDistance of where it was pressed).
class GestureHandler : public Engine::Component {
public:
    static constexpr float tapSeconds = 0.3f;
    static constexpr float tapDistance = 15.0f;  // window pixels

    Engine::UIEvent<glm::vec2> Down;  // never emitted; kept for symmetry with Up
    Engine::UIEvent<glm::vec2> Up;
    Engine::UIEvent<glm::vec2> Dragged;
    // Holding: true from the press to the release; HoldingChanged fires on each change.
    bool Holding() const { return holding; }
    Engine::UIEvent<bool> HoldingChanged;

    glm::vec2 lastPosition{0.0f};
    Engine::Clock::TimePoint lastDownTime{};

    void Reset();
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

private:
    void SetHolding(bool value);
    bool holding = false;
    glm::vec2 downPosition{0.0f};
};

}  // namespace Orvane::Core
