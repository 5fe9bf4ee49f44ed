/*
 * Loads the card from its prefab, where Bind finds the text field that SetMessage fills. Create
 * returns a reference, so it counts on the load succeeding.
 */
#include "game/screens/menu/LoadingScreenView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

void LoadingScreenView::Bind(LoadingScreenView& view, Engine::FieldReader& fields) {
    fields.Read("messageText", view.messageText);
}

LoadingScreenView& LoadingScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<LoadingScreenView>(path, tier);
}

void LoadingScreenView::SetMessage(const std::string& message) {
    messageText->text = message;
}

}  // namespace Project
