#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"

namespace Engine {

// Added to an object by AddTo: disposes what it holds when the object is destroyed.
class DisposableHolder : public Component {
public:
    void Add(Disposable disposable) { held.Add(std::move(disposable)); }

    void OnDestroy() override { held.Dispose(); }

private:
    // Also disposed by the destructor when the object never woke (it never gets OnDestroy).
    CompositeDisposable held;
};

}  // namespace Engine
