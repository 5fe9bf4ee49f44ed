/*
 * Wires three buttons so that the first to act disposes the dialog and then runs its callback.
 * SetActions wraps the callbacks in the same closing step, and `closeAction` keeps the close one
 * so that Close can run it without a tap, through the same `once`.
 */
#include "game/screens/battle/PauseDialogView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

PauseDialogView& PauseDialogView::Create() {
    return *Orvane::Core::ScreenLoader::Load<PauseDialogView>(path, tier);
}

void PauseDialogView::SetActions(std::function<void()> close, std::function<void()> back,
                                 std::function<void()> restart) {
    auto closing = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            // The callback runs after the dialog is disposed; an empty one still closes it.
            Dispose();
            if (action) {
                action();
            }
        };
    };
    closeAction = closing(std::move(close));
    once.Bind(closeButton.Get(), closeAction);
    once.Bind(backButton.Get(), closing(std::move(back)));
    once.Bind(restartButton.Get(), closing(std::move(restart)));
}

void PauseDialogView::Close() {
    if (closeAction) {
        once.Run(closeAction);
    }
}

void PauseDialogView::Bind(PauseDialogView& self, Engine::FieldReader& fields) {
    fields.Read("closeButton", self.closeButton);
    fields.Read("backButton", self.backButton);
    fields.Read("restartButton", self.restartButton);
}

}  // namespace Project
