#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game/framework/AbstractModel.h"
#include "game/framework/AbstractView.h"

namespace Project {

// A screen handed out as a model: disposing it closes the view, and closing the view disposes it.
// It holds the view weakly, so the scene stays the view's only owner.
class ScreenModel : public Orvane::Core::AbstractModel {
public:
    static std::shared_ptr<ScreenModel> Of(Orvane::Core::AbstractView& view);

    void Dispose() override;
    Orvane::Core::AbstractView* view() const { return screen.Get(); }

private:
    Engine::Ref<Orvane::Core::AbstractView> screen;
    bool disposing = false;
};

}  // namespace Project
