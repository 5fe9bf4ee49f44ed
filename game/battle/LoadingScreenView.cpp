/*
 * Binds the prefab's text field to the view and writes the message into it. A prefab without that
 * text is accepted, and SetMessage then does nothing.
 */
#include "game/battle/LoadingScreenView.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace Project {

void LoadingScreenView::Register() {
    Engine::ComponentRegistry::Register<LoadingScreenView>("LoadingScreenView", &LoadingScreenView::Bind);
}

void LoadingScreenView::Bind(LoadingScreenView& view, Engine::FieldReader& fields) {
    fields.Read("messageText", view.messageText);
}

void LoadingScreenView::SetMessage(const std::string& message) {
    if (messageText) {
        messageText->text = message;
    }
}

}  // namespace Project
