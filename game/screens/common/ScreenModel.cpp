#include "game/screens/common/ScreenModel.h"

namespace Project {

std::shared_ptr<ScreenModel> ScreenModel::Of(Orvane::Core::AbstractView& view) {
    auto model = std::make_shared<ScreenModel>();
    model->screen = Engine::Ref<Orvane::Core::AbstractView>(view);
    std::weak_ptr<ScreenModel> weak = model;
    model->disposables.push_back(view.OnDispose().Subscribe([weak] {
        if (auto alive = weak.lock()) {
            alive->Dispose();
        }
    }));
    return model;
}

void ScreenModel::Dispose() {
    if (disposing) {
        return;
    }
    disposing = true;
    // The view goes first, then those who asked to hear of the end.
    if (auto* view = screen.Get()) {
        view->Dispose();
    }
    AbstractModel::Dispose();
}

}  // namespace Project
