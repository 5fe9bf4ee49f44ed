/*
 * Ties a disposable's lifetime to a model's by subscribing to the model's dispose event.
 */
#pragma once

#include <memory>

#include "game/framework/IModel.h"

namespace Orvane::Core {

class CoreExtentions {
public:
    // Disposes `disposable` when `entity` is disposed; returns `disposable`.
    template <class T>
    static std::shared_ptr<T> AddToDisposableEntity(std::shared_ptr<T> disposable, IModel& entity) {
        // The callback holds a weak pointer, so the subscription doesn't keep the object alive.
        std::weak_ptr<T> weak = disposable;
        entity.OnDispose().Subscribe([weak] {
            if (auto alive = weak.lock()) {
                alive->Dispose();
            }
        });
        return disposable;
    }
};

}  // namespace Orvane::Core
