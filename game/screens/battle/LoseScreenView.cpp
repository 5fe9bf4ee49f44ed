/*
 * Offers up to three ways out of a lost battle, each hidden until a setter gives it an action. The
 * setters go through Offer, which reveals the button and binds the action to the shared `once`.
 * Awake hides the buttons, so a setter called before it would have its button hidden again.
 */
#include "game/screens/battle/LoseScreenView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

LoseScreenView& LoseScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<LoseScreenView>(path, tier);
}

void LoseScreenView::Awake() {
    for (Engine::Button* button : {exitButton.Get(), restartButton.Get(), continueButton.Get()}) {
        if (button) {
            button->gameObject().SetActive(false);
        }
    }
}

void LoseScreenView::Offer(Engine::Button* button, std::function<void()> action) {
    // A layout without this button drops the action silently.
    if (!button) {
        return;
    }
    button->gameObject().SetActive(true);
    once.Bind(button, std::move(action));
}

void LoseScreenView::SetExitAction(std::function<void()> action) {
    Offer(exitButton.Get(), std::move(action));
}

void LoseScreenView::SetRestartAction(std::function<void()> action) {
    Offer(restartButton.Get(), std::move(action));
}

void LoseScreenView::SetContinueAction(std::function<void()> action) {
    Offer(continueButton.Get(), std::move(action));
}

void LoseScreenView::Bind(LoseScreenView& self, Engine::FieldReader& fields) {
    fields.Read("exitButton", self.exitButton);
    fields.Read("restartButton", self.restartButton);
    fields.Read("continueButton", self.continueButton);
}

}  // namespace Project
