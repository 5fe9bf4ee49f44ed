/*
 * Runs a stored callback at most once and hands it between owners. An empty action means nothing
 * is left to dispose, and moving a handle empties its source, so one handle at a time holds the
 * callback.
 */
#include "engine/reactive/Disposable.h"

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/DisposableHolder.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        // Ends what this handle held before; overwriting the action alone would drop it without
        // running it.
        Dispose();
        action = std::exchange(other.action, nullptr);
    }
    return *this;
}

void Disposable::Dispose() {
    // Cleared before the call so a disposal that re-enters this handle finds it already done.
    if (auto done = std::exchange(action, nullptr)) {
        done();
    }
}

void Disposable::AddTo(CompositeDisposable& owner) && {
    owner.Add(std::move(*this));
}

void Disposable::AddTo(GameObject& owner) && {
    DisposableHolder* holder = owner.GetComponent<DisposableHolder>();
    if (!holder) {
        // Made on first use and shared by later calls for the same object.
        holder = &owner.AddComponent<DisposableHolder>();
    }
    holder->Add(std::move(*this));
}

void Disposable::AddTo(Component& owner) && {
    std::move(*this).AddTo(owner.gameObject());
}

}  // namespace Engine
