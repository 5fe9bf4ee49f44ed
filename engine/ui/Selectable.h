#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // real seconds
};

// An interactive element that tints its target graphic by state: normal, highlighted (mouse over),
// pressed, disabled (not interactable).
class Selectable : public Component {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Defaults to a graphic on the same object.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    SelectionState currentSelectionState() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    bool isPointerDown = false;

private:
    Color TargetTint() const;

    Color fadeFrom = Color::white();
    Color fadeTo = Color::white();
    float fadeElapsed = 0;
};

}  // namespace Engine
