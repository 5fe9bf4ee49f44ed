/*
 * Binds one model to its views and takes them down together. Both constructors go through
 * HiddenConstructor, which links communicable pairs and listens for the disposal of the model and
 * of the views; any such signal calls Dispose. Since Dispose sets off those signals itself, it is
 * entered again while running, and this ends because models and views ignore a second disposal.
 */
#include "game/framework/AbstractPresenter.h"

#include "engine/scene/GameObject.h"
#include "game/framework/AbstractView.h"
#include "game/framework/Communicable.h"

namespace Orvane::Core {

AbstractPresenter::AbstractPresenter(std::shared_ptr<AbstractModel> presentedModel, Engine::Component* view,
                                     Engine::Component* view2, Engine::Component* view3,
                                     Engine::Component* view4, Engine::Component* view5) {
    // The first view goes in even when null, while null extras are left out.
    std::vector<Engine::Component*> list{view};
    for (Engine::Component* extra : {view2, view3, view4, view5}) {
        if (extra) {
            list.push_back(extra);
        }
    }
    HiddenConstructor(std::move(presentedModel), list);
}

AbstractPresenter::AbstractPresenter(std::shared_ptr<AbstractModel> presentedModel,
                                     std::vector<Engine::Component*> list) {
    HiddenConstructor(std::move(presentedModel), list);
}

// Empties the slot the handlers read, so one that fires during destruction finds no presenter.
AbstractPresenter::~AbstractPresenter() {
    *alive = nullptr;
}

void AbstractPresenter::HiddenConstructor(std::shared_ptr<AbstractModel> presentedModel,
                                          const std::vector<Engine::Component*>& list) {
    model = std::move(presentedModel);
    std::weak_ptr<AbstractPresenter*> self = alive;
    // The handler holds the slot weakly, so it neither keeps it alive nor touches a presenter that
    // is gone.
    auto disposeSelf = [self] {
        if (auto presenter = self.lock(); presenter && *presenter) {
            (*presenter)->Dispose();
        }
    };
    for (Engine::Component* entry : list) {
        // Recorded before the checks below, so a component without an AbstractView is still torn
        // down by Dispose.
        views.emplace_back(entry);
        auto* view = entry ? entry->GetComponent<AbstractView>() : nullptr;
        if (!view) {
            continue;
        }
        auto* communicableView = dynamic_cast<CommunicableAbstractView*>(view);
        auto* communicableModel = dynamic_cast<CommunicableAbstractModel*>(model.get());
        // Both sides must be communicable; otherwise the view keeps the communicable it had.
        if (communicableView && communicableModel) {
            communicableView->SetCommunicable(communicableModel);
        }
        viewSubscription = view->OnDispose().Subscribe(disposeSelf);
    }
    if (model) {
        modelSubscription = model->OnDispose().Subscribe(disposeSelf);
    }
}

void AbstractPresenter::Dispose() {
    if (model) {
        model->Dispose();
    }
    if (viewSubscription) {
        viewSubscription->Dispose();
    }
    if (modelSubscription) {
        modelSubscription->Dispose();
    }
    for (auto& entry : views) {
        Engine::Component* component = entry.Get();
        if (!component) {
            continue;
        }
        if (auto* view = component->GetComponent<AbstractView>()) {
            view->Dispose();
        } else {
            // A plain component has no disposal of its own, so its whole object is destroyed.
            Engine::GameObject::Destroy(&component->gameObject());
        }
    }
}

}  // namespace Orvane::Core
