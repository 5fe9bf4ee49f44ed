/*
 * Shows a tutorial text and, once an action is set, a next button. Awake hides that button, so a
 * message given no action can only be closed from outside, as when the step it belongs to is done.
 */
#include "game/screens/battle/TutorlalScreenView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

TutorlalScreenView& TutorlalScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<TutorlalScreenView>(path, tier);
}

void TutorlalScreenView::Awake() {
    if (nextButton) {
        nextButton->gameObject().SetActive(false);
    }
}

void TutorlalScreenView::SetMessage(const std::string& text) {
    if (messageText) {
        messageText->text = text;
    }
}

void TutorlalScreenView::SetButtonAction(std::function<void()> action) {
    if (!nextButton) {
        return;
    }
    nextButton->gameObject().SetActive(true);
    once.Bind(nextButton.Get(), [this, action = std::move(action)] {
        if (action) {
            action();
        }
        // The action may already have closed this panel by showing the next message, so this can
        // be a second Dispose and must stay harmless.
        Dispose();
    });
}

void TutorlalScreenView::Bind(TutorlalScreenView& self, Engine::FieldReader& fields) {
    fields.Read("messageText", self.messageText);
    fields.Read("nextButton", self.nextButton);
}

}  // namespace Project
