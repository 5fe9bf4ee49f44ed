#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractModel.h"

namespace Orvane::Core {

// Ties one model to its views: disposing the model or any view tears the whole group down.
class AbstractPresenter : public IDisposable {
public:
    AbstractPresenter(std::shared_ptr<AbstractModel> model, Engine::Component* view,
                      Engine::Component* view2 = nullptr, Engine::Component* view3 = nullptr,
                      Engine::Component* view4 = nullptr, Engine::Component* view5 = nullptr);
    AbstractPresenter(std::shared_ptr<AbstractModel> model, std::vector<Engine::Component*> views);
    ~AbstractPresenter() override;
    AbstractPresenter(const AbstractPresenter&) = delete;
    AbstractPresenter& operator=(const AbstractPresenter&) = delete;

    void Dispose() override;

protected:
    std::shared_ptr<AbstractModel> model;
    std::vector<Engine::Ref<Engine::Component>> views;
    std::shared_ptr<IDisposable> viewSubscription;
    std::shared_ptr<IDisposable> modelSubscription;

private:
    void HiddenConstructor(std::shared_ptr<AbstractModel> presentedModel,
                           const std::vector<Engine::Component*>& list);

    // Subscriptions left on earlier views outlive the presenter; they check this first.
    std::shared_ptr<AbstractPresenter*> alive = std::make_shared<AbstractPresenter*>(this);
};

}  // namespace Orvane::Core
