/*
 * Plays the win reveal as one tween sequence built in Awake, and wires the two result buttons to
 * their actions. Awake hides both buttons and Reveal hides their container, so a button shows only
 * once its action has been set and the sequence has reached its end. Actions must be set after
 * Awake, which would otherwise hide their buttons again.
 */
#include "game/screens/battle/WinScreenView.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/framework/ScreenLoader.h"

namespace Project {

namespace {
// Longer than the 0.1 s between parts, so each pop is still running when the next begins.
constexpr float popSeconds = 0.2f;
}

WinScreenView& WinScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<WinScreenView>(path, tier);
}

void WinScreenView::Awake() {
    for (Engine::Button* button : {exitButton.Get(), nextButton.Get()}) {
        if (button) {
            button->gameObject().SetActive(false);
        }
    }
    Reveal();
}

void WinScreenView::Reveal() {
    // Read before the loop below sets the ribbon's scale to zero; this one x scale is the target
    // of every pop, the result panel's included.
    const float defaultScale = ribbon ? ribbon->transform().localScale().x : 1.0f;
    for (Engine::GameObject* part : {ribbon.Get(), title.Get(), starContainer.Get()}) {
        if (part) {
            part->SetActive(false);
            part->transform().SetLocalScale(glm::vec3(0.0f));
        }
    }
    if (resultPanel) {
        resultPanel->SetActive(false);
        // Starts flat but nearly full width, so the panel unfolds mostly in height.
        resultPanel->transform().SetLocalScale({0.8f, 0.0f, 1.0f});
    }
    if (buttonContainer) {
        buttonContainer->SetActive(false);
    }
    if (background) {
        backgroundColor = background->color;
        background->color.a = 0.0f;
    }
    Engine::Tween sequence = Engine::Tween::Sequence();
    sequence.AppendInterval(0.8f);
    // The callbacks capture Refs and test them when they run, because the view's objects can be
    // gone before the sequence ends.
    Engine::Ref<Engine::UIImage> shade = background;
    const Engine::Color color = backgroundColor;
    // Five steps of 0.03 s raise the alpha through 0, 0.1, 0.2, 0.3 and 0.4. The prefab's red,
    // green and blue are kept, its own alpha is not used.
    for (int i = 0; i < 5; ++i) {
        sequence.AppendCallback([shade, color, i] {
            if (shade) {
                shade->color = Engine::Color(color.r, color.g, color.b, 0.1f * static_cast<float>(i));
            }
        });
        sequence.AppendInterval(0.03f);
    }
    for (Engine::GameObject* part : {ribbon.Get(), title.Get(), starContainer.Get(), resultPanel.Get()}) {
        // A missing part also drops its 0.1 s wait, so the buttons come that much sooner.
        if (!part) {
            continue;
        }
        Engine::Ref<Engine::GameObject> ref(part);
        sequence.AppendCallback([ref, defaultScale] {
            if (ref) {
                ref->SetActive(true);
                Engine::Tween::Scale(ref->transform(), defaultScale, popSeconds)
                    .SetEase(Engine::Ease::OutBounce);
            }
        });
        sequence.AppendInterval(0.1f);
    }
    sequence.AppendInterval(0.3f);
    Engine::Ref<Engine::GameObject> buttons = buttonContainer;
    sequence.AppendCallback([buttons] {
        if (buttons) {
            buttons->SetActive(true);
        }
    });
}

bool WinScreenView::ButtonsShown() const {
    return buttonContainer && buttonContainer->activeInHierarchy();
}

void WinScreenView::SetExitAction(std::function<void()> action) {
    if (!exitButton) {
        return;
    }
    exitButton->gameObject().SetActive(true);
    // The action is called without a test, so it must not be empty: calling an empty std::function
    // throws.
    once.Bind(exitButton.Get(), [action = std::move(action)] {
        Engine::Log::Info("Exit action");
        action();
    });
}

void WinScreenView::SetNextAction(std::function<void()> action) {
    if (!nextButton) {
        return;
    }
    nextButton->gameObject().SetActive(true);
    once.Bind(nextButton.Get(), [action = std::move(action)] {
        Engine::Log::Info("Next action");
        action();
    });
}

void WinScreenView::Bind(WinScreenView& self, Engine::FieldReader& fields) {
    fields.Read("background", self.background);
    fields.Read("ribbon", self.ribbon);
    fields.Read("title", self.title);
    fields.Read("starContainer", self.starContainer);
    fields.Read("buttonContainer", self.buttonContainer);
    fields.Read("resultPanel", self.resultPanel);
    fields.Read("exitButton", self.exitButton);
    fields.Read("nextButton", self.nextButton);
}

}  // namespace Project
