#include "game/battle/LoadingScreenView.h"

#include "engine/core/Error.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/framework/ScreenLoader.h"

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

LoadingScreenView& LoadingScreenFactory::Instantiate(const std::string& message) {
    auto* screen = Orvane::Core::ScreenLoader::Load<LoadingScreenView>(LoadingScreenView::prefabPath,
                                                                       LoadingScreenView::tier);
    if (!screen) {
        throw Engine::Error(std::string("Prefab ") + LoadingScreenView::prefabPath +
                            " has no LoadingScreenView");
    }
    screen->SetMessage(message);
    return *screen;
}

}  // namespace Project
