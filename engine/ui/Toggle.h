#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// A check box: a tap flips isOn; the check mark graphic shows while on.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    Ref<Text> label;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void ShowGraphic();
    bool on = true;
};

}  // namespace Engine
