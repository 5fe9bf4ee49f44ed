/*
 * Keeps a ring and a pointer over a target by working out its window position on each Update and
 * converting that to the overlay's own coordinates. The setters for the target only store a
 * reference; Update does the placing. Awake parks both parts far outside the screen, so they stay
 * out of view until a target is placed.
 */
#include "game/screens/battle/SuggestionScreenView.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "game/framework/ScreenLoader.h"

namespace Project {

SuggestionScreenView& SuggestionScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<SuggestionScreenView>(path, tier);
}

void SuggestionScreenView::Awake() {
    for (Engine::RectTransform* part : {iris.Get(), pointer.Get()}) {
        if (part) {
            part->anchoredPosition.x = offScreen;
        }
    }
}

void SuggestionScreenView::SetAction(std::function<void()> action) {
    once.Bind(button.Get(), [this, action = std::move(action)] {
        if (action) {
            action();
        }
        // The action runs while the overlay still exists; an empty one still closes it.
        Dispose();
    });
}

void SuggestionScreenView::Set3DObject(Engine::Transform& target) {
    targetObject = &target;
}

void SuggestionScreenView::SetCenterOfGraphic(Engine::RectTransform& element) {
    graphic = &element;
}

void SuggestionScreenView::Update() {
    // The step is per frame, so the pulse follows the frame rate: a full cycle takes about 63
    // frames, half of them at 1.1.
    radian += 0.1f;
    if (finger) {
        finger->SetLocalScale(glm::vec3(std::cos(radian) > 0.0f ? 1.1f : 1.0f));
    }
    // The interface element wins when both targets are set.
    if (graphic) {
        const Engine::Rect area = graphic->rect();
        PlaceAt(glm::vec2(Engine::UISystem::ElementToWindow(*graphic) * glm::vec3(area.center(), 1.0f)));
    } else if (targetObject) {
        Engine::Camera* camera = Engine::Camera::main();
        // The sizes are divisors below. Without a usable camera the parts keep their last place.
        if (!camera || camera->pixelWidth <= 0 || camera->pixelHeight <= 0) {
            return;
        }
        const glm::vec3 screen = camera->WorldToScreenPoint(targetObject->position());
        // Camera pixels become window pixels: with a camera 960 wide in a window 1920 wide, x =
        // 300 becomes 600.
        PlaceAt(glm::vec2(screen) * glm::vec2(float(Engine::Screen::width) / float(camera->pixelWidth),
                                              float(Engine::Screen::height) / float(camera->pixelHeight)));
    }
}

void SuggestionScreenView::PlaceAt(glm::vec2 windowPoint) {
    auto* root = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!root) {
        return;
    }
    const glm::vec2 point = Engine::UISystem::WindowToElement(*root, windowPoint);
    for (Engine::RectTransform* part : {iris.Get(), pointer.Get()}) {
        if (part) {
            part->anchoredPosition = point;
        }
    }
}

void SuggestionScreenView::Bind(SuggestionScreenView& self, Engine::FieldReader& fields) {
    fields.Read("iris", self.iris);
    fields.Read("pointer", self.pointer);
    fields.Read("finger", self.finger);
    fields.Read("button", self.button);
}

}  // namespace Project
