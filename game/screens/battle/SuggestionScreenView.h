#pragma once

#include <functional>

#include "engine/resources/FieldReader.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/AbstractView.h"
#include "game/screens/battle/ActOnce.h"

namespace Project {

// The hint overlay of a guided battle: a ring and a pulsing pointer over the next thing to tap,
// an interface element or a board object followed through the battle camera.
class SuggestionScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/SuggestionScreenView";
    static constexpr int tier = 9;
    static constexpr float offScreen = -9999.0f;

    static SuggestionScreenView& Create();

    Engine::Ref<Engine::RectTransform> iris, pointer, finger;
    Engine::Ref<Engine::Button> button;

    // The button's first tap runs the action and closes the overlay.
    void SetAction(std::function<void()> action);
    void Set3DObject(Engine::Transform& target);
    void SetCenterOfGraphic(Engine::RectTransform& graphic);

    void Awake() override;
    void Update() override;

    static void Bind(SuggestionScreenView& self, Engine::FieldReader& fields);

private:
    void PlaceAt(glm::vec2 windowPoint);

    Engine::Ref<Engine::Transform> targetObject;
    Engine::Ref<Engine::RectTransform> graphic;
    float radian = 0.0f;
    ActOnce once;
};

}  // namespace Project
