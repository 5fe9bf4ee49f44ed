#include "game/screens/common/PopupFactory.h"

#include "game/screens/common/BackKey.h"
#include "game/screens/common/PopupView.h"
#include "game/screens/common/ScreenModel.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> PopupFactory::Instantiate(const PopupContext& context, bool isBig) {
    PopupView& view = PopupView::Create(isBig, context.tier);
    auto model = ScreenModel::Of(view);
    view.Keep(model);
    if (context.title) {
        view.SetTitle(*context.title);
    }
    for (const TextData& text : context.texts) {
        view.SetText(text);
    }
    for (const ButtonData& button : context.buttons) {
        view.SetButton(button);
    }
    if (context.disposeCallback) {
        model->disposables.push_back(model->OnDispose().Subscribe(context.disposeCallback));
    }
    try {
        for (Engine::Component* content : context.views) {
            view.SetContent(*content);
        }
    } catch (...) {
        // A popup that cannot be built is not left half on screen.
        view.Dispose();
        throw;
    }
    std::weak_ptr<ScreenModel> weak = model;
    auto close = [weak] {
        if (auto alive = weak.lock()) {
            alive->Dispose();
        }
    };
    view.ButtonTapped().Subscribe(close);
    view.SetCloseButton(context.hasCloseButton, context.closeAction);
    if (context.toggleAction) {
        view.SetToggle(*context.toggleAction);
    }
    if (!context.escapeByOwner) {
        // Esc closes the popup as its close button would, or as its only button does.
        BackKey::Push(view, [&view] { view.Close(); });
    }
    return model;
}

}  // namespace Project
