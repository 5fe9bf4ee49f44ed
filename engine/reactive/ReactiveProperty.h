#pragma once

#include <memory>
#include <utility>

#include "engine/reactive/Subject.h"

namespace Engine {

// An observable value: a new subscriber gets the current value at once, then every value that
// differs from the one before.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : current(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return current; }
    void SetValue(T value) {
        if (value == current) {
            return;
        }
        current = std::move(value);
        // A copy, so a subscriber that changes the value mid-delivery cannot alter what the
        // others receive for this change.
        T delivered = current;
        changes.OnNext(delivered);
    }

    Disposable Subscribe(typename Subject<T>::Observer observer) const {
        // Subscribed before the first delivery so a change made inside it is not missed; one shared
        // callback so a stateful observer sees every value.
        T now = current;
        auto shared = std::make_shared<typename Subject<T>::Observer>(std::move(observer));
        Disposable subscription = changes.Subscribe([shared](const T& value) { (*shared)(value); });
        (*shared)(now);
        return subscription;
    }

private:
    T current{};
    Subject<T> changes;
};

}  // namespace Engine
