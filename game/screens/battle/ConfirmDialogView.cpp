/*
 * Wraps both answers so that each closes the dialog before running its action, and routes the No
 * button and Close through the same stored wrapper.
 */
#include "game/screens/battle/ConfirmDialogView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

ConfirmDialogView& ConfirmDialogView::Create() {
    return *Orvane::Core::ScreenLoader::Load<ConfirmDialogView>(path, tier);
}

void ConfirmDialogView::SetContext(const std::string& message, std::function<void()> yes,
                                   std::function<void()> no) {
    if (messageText) {
        messageText->text = message;
    }
    // Disposing comes first, so the action starts with the dialog already told to close. An empty
    // action is allowed and the answer then just closes.
    auto closing = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            Dispose();
            if (action) {
                action();
            }
        };
    };
    // Kept as a member because Close needs it after this call has returned.
    noAction = closing(std::move(no));
    once.Bind(yesButton.Get(), closing(std::move(yes)));
    once.Bind(noButton.Get(), noAction);
}

// Does nothing until SetContext has stored a No answer.
void ConfirmDialogView::Close() {
    if (noAction) {
        once.Run(noAction);
    }
}

void ConfirmDialogView::Bind(ConfirmDialogView& self, Engine::FieldReader& fields) {
    fields.Read("messageText", self.messageText);
    fields.Read("yesButton", self.yesButton);
    fields.Read("noButton", self.noButton);
}

}  // namespace Project
