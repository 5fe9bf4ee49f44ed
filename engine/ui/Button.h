#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// Fires onClick when tapped while interactable (click sounds and screen actions subscribe).
class Button : public Selectable {
public:
    UIEvent<> onClick;

    // What a tap does, for code and tests.
    void Press();
    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace Engine
