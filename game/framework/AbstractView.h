#pragma once

#include "engine/scene/Component.h"
#include "game/framework/IModel.h"

namespace Orvane::Core {

// A view is a component; disposing it destroys its scene object (with its children).
class AbstractView : public Engine::Component, public IModel {
public:
    SimpleSubject& OnDispose() override { return onDispose; }
    void Dispose() override;
    bool disposed() const { return isDisposed; }

private:
    SimpleSubject onDispose;
    bool isDisposed = false;
};

}  // namespace Orvane::Core
